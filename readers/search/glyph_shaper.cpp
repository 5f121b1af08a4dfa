// GlyphShaper: contextual forms, ligatures and erasing in the search query.
#include "readers/search/glyph_shaper.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "toolkit/controls.h"
#include "toolkit/errors.h"
#include "toolkit/events.h"

namespace readers {
namespace {

// The glyph classes of the display font, built in.
// Dual-joining letters: initial, medial, final, isolated.
constexpr uint8_t kDual[23][4] = {
    {196, 195, 234, 235}, {77, 76, 75, 74},     {85, 84, 83, 82},     {89, 88, 87, 86},
    {93, 92, 91, 90},     {101, 100, 99, 98},   {105, 104, 103, 102}, {119, 118, 117, 116},
    {123, 122, 121, 120}, {230, 126, 125, 124}, {131, 130, 232, 231}, {132, 133, 134, 135},
    {136, 137, 138, 139}, {238, 237, 233, 140}, {147, 146, 145, 239}, {151, 150, 149, 148},
    {155, 154, 153, 152}, {159, 241, 207, 206}, {167, 166, 165, 164}, {171, 170, 169, 168},
    {175, 174, 173, 172}, {183, 180, 179, 178}, {189, 188, 200, 199},
};
// Right-joining letters: final, isolated. Row 6 is the teh marbuta, whose
// isolated glyph is 184 (148 is the isolated feh of the dual table).
constexpr uint8_t kRight[12][2] = {
    {68, 67}, {70, 69}, {198, 197}, {72, 71}, {66, 65}, {185, 184},
    {107, 106}, {109, 108}, {111, 110}, {113, 112}, {177, 176}, {187, 186},
};
// Lam-alef ligatures: final, isolated.
constexpr uint8_t kLigature[4][2] = {{223, 222}, {192, 191}, {221, 193}, {220, 194}};
// The pairs that become a ligature, in the order they are looked for.
constexpr uint8_t kPairs[8][3] = {
    {66, 166, 192}, {66, 167, 191}, {70, 166, 221}, {70, 167, 193},
    {72, 166, 223}, {72, 167, 222}, {68, 166, 220}, {68, 167, 194},
};

// Neighbour classes: the column a glyph is found in.
enum Cls { None = 0, Initial, Medial, Final, Isolated, RFinal, RIsolated, LFinal, LIsolated };

enum Set : uint8_t { kDualSet = 1, kRightSet = 2, kNonJoining = 4, kLigatureSet = 8 };

struct Tables {
  std::array<uint8_t, 256> sets{};
  // (class, row) over the eight columns (a successor) and the first six (a
  // predecessor); class 0 when no column holds the glyph.
  std::array<std::pair<uint8_t, uint8_t>, 256> successor{}, predecessor{};
  std::array<bool, 256> rightFinal{};

  Tables() {
    auto mark = [this](Set s, std::initializer_list<std::pair<int, int>> spans) {
      for (auto [a, b] : spans)
        for (int g = a; g <= b; ++g) sets[size_t(g)] |= s;
    };
    // Every form of the dual-joining letters, the medial khah 104 and the
    // final yeh-hamza 234 among them (left out, a letter typed after either
    // took the shape of a word break), and the alternative final yeh 201.
    mark(kDualSet, {{74, 77}, {82, 93}, {98, 105}, {116, 126}, {130, 140}, {145, 155}, {159, 159},
                    {164, 175}, {178, 180}, {183, 183}, {188, 189}, {195, 196}, {199, 201}, {206, 207},
                    {230, 235}, {237, 239}, {241, 241}});
    mark(kRightSet, {{65, 72}, {106, 113}, {176, 177}, {184, 187}, {197, 198}});
    mark(kNonJoining, {{1, 63}, {94, 97}, {142, 142}, {190, 190}, {208, 208}, {227, 227}, {229, 229},
                       {250, 253}});
    mark(kLigatureSet, {{191, 194}, {220, 223}});
    for (int g = 0; g < 256; ++g) {
      successor[size_t(g)] = find(g, 8);
      predecessor[size_t(g)] = find(g, 6);
    }
    for (auto& row : kRight) rightFinal[row[0]] = true;
  }

  static std::pair<uint8_t, uint8_t> find(int g, int lastColumn) {
    for (int cls = Initial; cls <= lastColumn; ++cls) {
      const int rows = cls <= Isolated ? 23 : cls <= RIsolated ? 12 : 4;
      for (int r = 0; r < rows; ++r)
        if (glyph(cls, r) == g) return {uint8_t(cls), uint8_t(r)};
    }
    return {0, 0};
  }

  static int glyph(int cls, int row) {
    if (cls <= Isolated) return kDual[row][cls - Initial];
    if (cls <= RIsolated) return kRight[row][cls - RFinal];
    return kLigature[row][cls - LFinal];
  }
};

const Tables& tables() {
  static const Tables t;
  return t;
}

bool in(int g, uint8_t set) { return (tables().sets[size_t(g)] & set) != 0; }

// A neighbour of the caret, with its class and row; re-forming moves it to
// another column of the same table.
struct Neighbour {
  int glyph = -1;
  int cls = 0;
  int row = 0;

  Neighbour() = default;
  Neighbour(uint8_t g, bool isSuccessor) : glyph(g) {
    const auto [c, r] = isSuccessor ? tables().successor[g] : tables().predecessor[g];
    cls = c;
    row = r;
  }
  explicit operator bool() const { return glyph >= 0; }
  void reform(int to) {
    glyph = Tables::glyph(to, row);
    cls = to;
  }
  // Re-forms by pairs of (from class, to class).
  void reformBy(std::initializer_list<std::pair<int, int>> map) {
    if (!*this) return;
    for (auto [from, to] : map)
      if (cls == from) {
        reform(to);
        return;
      }
  }
};

Neighbour successorOf(const std::string& left) {
  return left.empty() ? Neighbour{} : Neighbour(uint8_t(left.back()), true);
}
Neighbour predecessorOf(const std::string& right) {
  return right.empty() ? Neighbour{} : Neighbour(uint8_t(right.front()), false);
}

void put(std::string& left, std::string& right, const Neighbour& succ, const Neighbour& pred) {
  if (succ) left.back() = char(uint8_t(succ.glyph));
  if (pred) right.front() = char(uint8_t(pred.glyph));
}

int typeFour(const int f[4], Neighbour& succ, Neighbour& pred) {
  const int ini = f[0], med = f[1], fin = f[2], iso = f[3];
  if (!succ && !pred) return iso;
  if (!succ) {
    const int g = pred.glyph;
    if (in(g, kRightSet | kNonJoining | kLigatureSet)) return iso;
    if (in(g, kDualSet)) {
      pred.reformBy({{Isolated, Initial}, {Final, Medial}});
      return fin;
    }
    return -1;
  }
  if (!pred) {
    const int g = succ.glyph;
    if (in(g, kNonJoining)) return iso;
    if (tables().rightFinal[size_t(g)]) return ini;
    if (in(g, kDualSet) || succ.cls == RIsolated || succ.cls == LIsolated) {
      succ.reformBy({{Isolated, Final}, {Initial, Medial}, {RIsolated, RFinal}, {LIsolated, LFinal}});
      return ini;
    }
    return -1;
  }
  const int succClass = succ.cls;
  succ.reformBy({{Initial, Medial}, {Isolated, Final}, {RIsolated, RFinal}, {LIsolated, LFinal}});
  pred.reformBy({{Final, Medial}, {Isolated, Initial}});
  // Before a ligature the letter joins it: medial before a final one (it
  // joins on the right too), initial before an isolated one.
  if (succClass == LFinal) return med;
  if (succClass == LIsolated) return ini;
  const bool accepts = in(succ.glyph, kDualSet) || tables().rightFinal[size_t(succ.glyph)];
  const bool joins = in(pred.glyph, kDualSet);
  return accepts && joins ? med : accepts ? ini : joins ? fin : iso;
}

int typeTwo(const int f[2], Neighbour& succ, Neighbour& pred) {
  succ.reformBy({{Medial, Initial}, {Final, Isolated}, {RFinal, RIsolated}, {LFinal, LIsolated}});
  if (!pred) return f[1];
  pred.reformBy({{Final, Medial}, {Isolated, Initial}});
  return in(pred.glyph, kDualSet) ? f[0] : f[1];
}

int typeOne(const int f[1], Neighbour& succ, Neighbour& pred) {
  pred.reformBy({{Initial, Isolated}, {Medial, Final}});
  succ.reformBy({{Final, Isolated}, {Medial, Initial}, {RFinal, RIsolated}, {LFinal, LIsolated}});
  return f[0];
}

// The new neighbours of each other after an erase.
void reshapeAfterErase(Neighbour& succ, Neighbour& pred) {
  if (!succ && !pred) return;
  if (!succ) {
    pred.reformBy({{Initial, Isolated}, {Medial, Final}});
    return;
  }
  if (!pred) {
    succ.reformBy({{Final, Isolated}, {Medial, Initial}, {RFinal, RIsolated}, {LFinal, LIsolated}});
    return;
  }
  const int s = succ.cls, p = pred.cls;
  auto predTo = [&](int c) { pred.reform(c); };
  auto succTo = [&](int c) { succ.reform(c); };
  switch (s) {
    case None:
      if (p == Initial) predTo(Isolated);
      else if (p == Medial) predTo(Final);
      break;
    case Initial:
    case Isolated:
    case RIsolated:
    case LIsolated: {
      // A letter that began a word (or stood alone) now follows the
      // predecessor: it joins a joining one.
      const int to = s == Initial ? Medial : s == Isolated ? Final : s == RIsolated ? RFinal : LFinal;
      if (p == Initial || p == Medial) {
        succTo(to);
      } else if (p == Final) {
        predTo(Medial);
        succTo(to);
      } else if (p == Isolated) {
        predTo(Initial);
        succTo(to);
      }
      break;
    }
    case Medial:
      if (p == None || p == RFinal || p == RIsolated) succTo(Initial);
      else if (p == Final) predTo(Medial);
      else if (p == Isolated) predTo(Initial);
      break;
    case Final:
      if (p != Initial && p != Medial) succTo(Isolated);
      break;
    case RFinal:
      if (p == None || p == RFinal || p == RIsolated) succTo(RIsolated);
      else if (p == Final) predTo(Medial);
      else if (p == Isolated) predTo(Initial);
      break;
    case LFinal:
      if (p == Initial) predTo(Isolated);
      else if (p == Medial) predTo(Final);
      else if (p == RFinal || p == RIsolated) succTo(LIsolated);
      break;
    default: break;
  }
}

void applyLigatureRule(std::string& q) {
  for (const auto& pair : kPairs) {
    for (size_t i = 0; i + 1 < q.size(); ++i) {
      if (uint8_t(q[i]) == pair[0] && uint8_t(q[i + 1]) == pair[1]) {
        q.replace(i, 2, 1, char(pair[2]));
        return;
      }
    }
  }
}

// The key that brings back the letter of an erased ligature that the erase
// did not take: lam after Backspace, the ligature's alef after Delete.
int splitKey(GlyphShaper::Erase erase, int ligature) {
  if (erase == GlyphShaper::Erase::Backspace) return 'g';
  switch (ligature) {
    case 191: case 192: return 'h';
    case 193: case 221: return 'H';
    case 194: case 220: return 'N';
    default: return 'Y';  // 222, 223
  }
}

}  // namespace

void GlyphShaper::load() {
  pending_ = Erase::None;
  formList_.load(kFormListFile, IndexFile::kFieldWidth);
  formRanges_.load(kFormRangeFile, 2 * IndexFile::kFieldWidth);
  IndexFile keys(kKeyTableFile, IndexFile::kFieldWidth);
  for (int k = 0; k < kKeys; ++k) keys_[k] = keys.number(k);
}

bool GlyphShaper::keyDown(Buffer& b, int key) {
  const int length = int(b.text.size());
  switch (key) {
    case tk::keys::End: b.caret = 0; b.selection = 0; return true;
    case tk::keys::Home: b.caret = length; b.selection = 0; return true;
    case tk::keys::Left:
      if (b.caret > 0) --b.caret;
      b.selection = 0;
      return true;
    case tk::keys::Right:
      if (b.caret < length) ++b.caret;
      b.selection = 0;
      return true;
    case tk::keys::Delete:
      pending_ = Erase::Delete;
      press(b, 0);
      return true;
    case tk::keys::Back:
      pending_ = Erase::Backspace;
      return false;
    default: return false;
  }
}

void GlyphShaper::press(Buffer& b, int code) {
  const Erase erase = pending_;
  Buffer work = b;
  const int erased = pressOnce(work, code);  // throws before anything is written
  b = std::move(work);
  // An erased ligature leaves the letter that the erase did not take: it is
  // typed again at the caret. Should that fail, the erase itself stands.
  if (erased >= 0) {
    work = b;
    pressOnce(work, splitKey(erase, erased));
    b = std::move(work);
  }
}

int GlyphShaper::pressOnce(Buffer& b, int code) {
  int c = std::clamp(b.caret, 0, int(b.text.size()));
  const int s = std::clamp(b.selection, 0, int(b.text.size()) - c);
  std::string left = b.text.substr(0, size_t(c));
  std::string right = b.text.substr(size_t(c));
  int erased = -1;
  if (pending_ == Erase::Backspace) {
    if (s > 0) right.erase(0, size_t(s));
    else if (!right.empty()) {
      erased = uint8_t(right.front());
      right.erase(0, 1);
    }
  } else if (pending_ == Erase::Delete) {
    if (s > 0) right.erase(0, size_t(s));
    else if (!left.empty()) {
      erased = uint8_t(left.back());
      left.pop_back();
      --c;
    }
  }
  std::string query;
  if (pending_ == Erase::None) {
    const int glyph = type(code, left, right);
    if (glyph < 0) query = b.text;
    else query = left + char(uint8_t(glyph)) + right;
  } else {
    Neighbour succ = successorOf(left), pred = predecessorOf(right);
    reshapeAfterErase(succ, pred);
    put(left, right, succ, pred);
    query = left + right;
  }
  applyLigatureRule(query);
  b.text = std::move(query);
  b.caret = c;
  b.selection = 0;
  pending_ = Erase::None;
  return erased >= 0 && in(erased, kLigatureSet) ? erased : -1;
}

int GlyphShaper::type(int code, std::string& left, std::string& right) const {
  if (code < 1 || code > kKeys) throw tk::RangeError();
  const int letter = keys_[code - 1];
  const auto [first, last] = formRanges_.range(letter < 0 ? -1 : letter);
  if (first == 0 || last == 0 || last < first) return -1;
  const int64_t rows = int64_t(last) - int64_t(first) + 1;
  if (rows > 4) throw tk::RangeError();
  if (rows == 3) return -1;
  int forms[4] = {};
  for (int i = 0; i < int(rows); ++i) {
    const int32_t g = formList_.number(first + i);
    if (g < 0 || g > 255) throw tk::RangeError();
    forms[i] = g;
  }
  Neighbour succ = successorOf(left), pred = predecessorOf(right);
  const int glyph = rows == 4 ? typeFour(forms, succ, pred) : rows == 2 ? typeTwo(forms, succ, pred)
                                                                        : typeOne(forms, succ, pred);
  if (glyph < 0) return -1;
  put(left, right, succ, pred);
  return glyph;
}

bool GlyphShaper::keyDown(tk::Memo& m, int key) {
  Buffer b{m.text(), m.selStart(), m.selLength()};
  if (!keyDown(b, key)) return false;
  if (b.text != m.text()) m.setText(b.text);
  m.setSelStart(b.caret);
  return true;
}

void GlyphShaper::press(tk::Memo& m, int code) {
  const Buffer before{m.text(), m.selStart(), m.selLength()};
  Buffer b = before;
  auto write = [&] {
    if (b.text == before.text && b.caret == before.caret && b.selection == before.selection) return;
    if (b.text != m.text()) m.setText(b.text);
    m.setSelStart(b.caret);
  };
  try {
    press(b, code);
  } catch (...) {
    write();  // what the key press finished before the failure
    throw;
  }
  write();
}

}  // namespace readers
