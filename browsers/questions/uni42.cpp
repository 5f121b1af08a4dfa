// Tfrm42: the question page.
#include "browsers/questions/uni42.h"

#include "browsers/questions/uni43.h"
#include "browsers/questions/uni48.h"
#include "shell/un1.h"
#include "toolkit/errors.h"
#include "toolkit/text.h"

namespace uni42 {

namespace {

// Marker bytes that open and close each reference in an answer's text; parseAnswer splits the
// answer on them.
constexpr unsigned char kOpen = 250;
constexpr unsigned char kClose = 251;

// The value of the leading decimal digits of s with blanks and control
// characters at both ends removed (0 with no digits; a value too large for
// an integer names no page and reads as the largest).
int32_t number(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  // Accumulates in 64 bits and clamps at each digit, so the multiply cannot overflow: "  12a"
  // trims to "12a" and reads 1, then 12, stopping at 'a'; eleven nines stay at INT32_MAX.
  int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') break;
    v = std::min<int64_t>(v * 10 + (c - '0'), INT32_MAX);
  }
  return int32_t(v);
}

}  // namespace

// Splits a question into lines no wider than limit where blanks allow. The tail that fits is
// pushed first and the moved head after it, so "aaa bbb ccc" with room for two words gives "bbb
// ccc", then "aaa ".
std::vector<std::string> wrapQuestion(std::string_view question, int limit,
                                      const std::function<int(std::string_view)>& measure) {
  std::vector<std::string> out;
  std::string rest(question);
  if (measure(rest) <= limit) {
    out.push_back(rest);
    return out;
  }
  for (;;) {
    std::string moved;
    // Move words off the front while the rest is too wide and a blank stands
    // before its last character.
    for (;;) {
      const size_t blank = rest.find(' ');
      // With no blank, or a blank only as the last character, nothing more can move, so one
      // overlong word stays whole on its line.
      if (blank == std::string::npos || blank + 1 >= rest.size()) break;
      moved.append(rest, 0, blank + 1);
      rest.erase(0, blank + 1);
      if (measure(rest) < limit) break;
    }
    out.push_back(rest);
    // Nothing moved: the rest is the last line even when it is wider than limit.
    if (moved.empty()) return out;
    if (measure(moved) <= limit) {
      out.push_back(moved);
      return out;
    }
    // The moved head is itself too wide, so the same loop wraps it again and its tail becomes the
    // next line.
    rest = std::move(moved);
  }
}

// Each reference reads marker, page, '/', book, closing marker. "text" followed by a reference
// holding "12/3" gives refs[0] = {3, 12}, count 1. A missing '/' or closing marker leaves that
// part empty, which number reads as 0.
ParsedAnswer parseAnswer(std::string_view whole) {
  ParsedAnswer a;
  const size_t open = whole.find(char(kOpen));
  a.text = std::string(whole.substr(0, open));
  // Absent: nothing before the references, or the byte 39 anywhere in the
  // whole answer, its references included, so that the question page and
  // the summary page agree.
  a.absent = a.text.empty() || whole.find('\'') != std::string_view::npos;
  if (open == std::string_view::npos) return a;
  std::string_view list = whole.substr(open);
  int k = 0;
  while (list.find(char(kOpen)) != std::string_view::npos) {
    // Checked before refs[k - 1] is written, so an answer with more than kReferences markers
    // raises RangeError instead of writing past the table.
    if (++k > kReferences) throw tk::RangeError();
    list.remove_prefix(list.find(char(kOpen)) + 1);
    std::string_view page;
    if (size_t slash = list.find('/'); slash != std::string_view::npos) {
      page = list.substr(0, slash);
      list.remove_prefix(slash + 1);
    }
    std::string_view book;
    if (size_t close = list.find(char(kClose)); close != std::string_view::npos) {
      book = list.substr(0, close);
      list.remove_prefix(close + 1);
    }
    a.refs[size_t(k - 1)] = {number(book), number(page)};
    a.count = k;
  }
  return a;
}

// Line of the titles that names the book; 0 for a book outside 0..13.
int bookNameLine(int book) {
  static constexpr int kLines[14] = {44, 45, 48, 47, 44, 45, 48, 49, 47, 46, 47, 48, 85, 85};
  return book >= 0 && book < 14 ? kLines[book] : 0;
}

}  // namespace uni42

namespace {
constexpr int kWrapLimit = 361;
constexpr int kParkTop = 1000;
}  // namespace

Tfrm42::Tfrm42() : Screen("Tfrm42") {
  BIND_HANDLERS(Tfrm42, FormCreate, FormShow, FormClose, FormKeyDown, Label8Click, Label2Click, labmtnClick, m2Click,
                m3Click, Label4Click, Label5Click, Label6Click, Label7Click, Label6MouseDown, Label6MouseUp,
                Label2MouseMove, Label4MouseMove, m1MouseMove);
  load();
  List1 = get<tk::ListBox>("List1");
  List2 = get<tk::ListBox>("List2");
  List3 = get<tk::ListBox>("List3");
  me2 = get<tk::Memo>("me2");
  me3 = get<tk::Memo>("me3");
  m2 = get<tk::Image>("m2");
  m3 = get<tk::Image>("m3");
  shp1 = get<tk::Shape>("shp1");
  // Entry i of tabPictures_ and of tabs_ belongs to tab i + 1 in chooseTab.
  tabPictures_ = {get<tk::Image>("m5"), get<tk::Image>("m4"), get<tk::Image>("m6")};
  tabs_ = {get<tk::Label>("Label2"), get<tk::Label>("Label1"), get<tk::Label>("Label3")};
  up_ = readers::PressPicture(get<tk::Image>("mup"), get<tk::Label>("Label6"));
  down_ = readers::PressPicture(get<tk::Image>("mdn"), get<tk::Label>("Label7"));
  back_ = shell::RaisedHighlight(get<tk::Image>("m8"), &backRaised_, get<tk::Label>("Label4"));
}

// Every load and step reaches the question data through here, so each raises RangeError once frm43
// is gone.
const browsers::QuestionStore& Tfrm42::store() const {
  // The question browser stays open beneath the page for the page's life.
  if (!frm43) throw tk::RangeError();
  return frm43->questions();
}

const tk::StringList& Tfrm42::questionLines() const { return lines_; }

void Tfrm42::FormCreate(tk::Component*) {
  // Starts at the browser's selected row; with no list this is -1, and the first load's record(-1)
  // raises RangeError.
  position_ = store().selectedRow();
  for (tk::Image* p : tabPictures_) p->sendToBack();
  up_.hide();
  down_.hide();
  get<tk::Image>("m8")->sendToBack();
  // Tab 0 means none chosen yet, so the first load fills the tables without calling chooseTab.
  tab_ = 0;
}

void Tfrm42::FormShow(tk::Component*) {
  frameShow();
  Label8Click(nullptr);
}

void Tfrm42::FormClose(tk::Component*, tk::CloseAction& action) { refuseClose(action); }

void Tfrm42::FormKeyDown(tk::Component*, int& key, tk::ShiftState) {
  if (key == tk::keys::Escape) Label4Click(nullptr);
}

// Loads the question at the current position.
void Tfrm42::Label8Click(tk::Component*) {
  const browsers::QuestionStore& s = store();
  lines_.clear();
  me2->setText("");
  me3->setText("");
  // Every load starts from empty tables, so that an answer without
  // references never shows what an earlier question left.
  uni42::References = {};
  uni42::Counts = {};
  uni48::AnswerTexts = {};
  uni48::AnswerAbsent = {true, true, true};
  const tk::Font measureFont;  // the measuring list's own default font
  auto measure = [&measureFont](std::string_view t) { return tk::TextEngine::instance().textWidth(measureFont, t); };
  for (std::string& line : uni42::wrapQuestion(s.row(position_), kWrapLimit, measure)) lines_.add(std::move(line));
  List1->setItems(lines_);
  // RangeError for a row outside 0..100.
  const int32_t q = s.record(position_);
  // Answer a's offset and length are fields 3 + 2a and 4 + 2a: answer 0 uses 3 and 4, answer 2
  // uses 7 and 8.
  for (int a = 0; a < uni42::kAnswers; ++a) {
    const int32_t offset = s.field(q, 3 + 2 * a);
    const int32_t length = s.field(q, 4 + 2 * a);
    uni42::ParsedAnswer parsed = uni42::parseAnswer(s.text(offset, length));
    uni48::AnswerTexts[size_t(a)] = std::move(parsed.text);
    uni48::AnswerAbsent[size_t(a)] = parsed.absent;
    uni42::References[size_t(a)] = parsed.refs;
    uni42::Counts[size_t(a)] = parsed.count;
  }
  // Reapplies the chosen tab, so stepping to another question keeps the same answer tab.
  if (tab_ >= 1 && tab_ <= 3) chooseTab(tab_);
}

// The tab's tag chooses it; a call with no sender chooses tab 1.
void Tfrm42::Label2Click(tk::Component* sender) { chooseTab(sender ? sender->tag : 1); }

// t must be 1..3. Its picture comes forward, the other two go back, and the three labels stay on
// top. An absent answer clears both lists and hides the reference arrows.
void Tfrm42::chooseTab(int t) {
  for (int i = 0; i < 3; ++i)
    if (i != t - 1) tabPictures_[size_t(i)]->sendToBack();
  tabPictures_[size_t(t - 1)]->bringToFront();
  for (tk::Label* l : tabs_) l->bringToFront();
  count_ = uni42::Counts[size_t(t - 1)];
  tab_ = t;
  if (uni48::AnswerAbsent[size_t(t - 1)]) {
    List2->clear();
    List3->clear();
    get<tk::Label>("lan")->setCaption("");
    m2->hide();
    m3->hide();
    return;
  }
  me2->setText(uni48::AnswerTexts[size_t(t - 1)]);
  List2->setItems([&] {
    tk::StringList l;
    for (const std::string& line : me2->lines()) l.add(line);
    return l;
  }());
  // Starts at the first reference. Back stays hidden, and forward shows only when there are two or
  // more.
  ref_ = 1;
  labmtnClick(nullptr);
  m2->hide();
  m3->setVisible(count_ >= 2);
}

// Shows the current reference: the book's name and the answer's name, then
// the page's text. An answer that has text but no reference shows none.
void Tfrm42::labmtnClick(tk::Component*) {
  // Keeps ref_ inside 1..count_ before it indexes References; anything else just empties List3.
  if (count_ < 1 || ref_ < 1 || ref_ > count_) {
    List3->clear();
    return;
  }
  const uni42::Reference r = uni42::References[size_t(tab_ - 1)][size_t(ref_ - 1)];
  const std::string text = store().pages.pageText(r.book, r.page);
  const std::string heading = un1::Titles[size_t(uni42::bookNameLine(r.book))] + " " +
                              un1::Titles[size_t(49 + tab_)];
  get<tk::Label>("lan")->setCaption(heading);
  me3->setText(heading + "\r\n" + text);
  tk::StringList l;
  for (const std::string& line : me3->lines()) l.add(line);
  List3->setItems(l);
}

// Forward is visible only while ref_ < count_, so ref_ never passes count_; it hides on reaching
// the last reference.
void Tfrm42::m3Click(tk::Component*) {
  ++ref_;
  labmtnClick(nullptr);
  m2->show();
  if (ref_ == count_) m3->hide();
}

void Tfrm42::m2Click(tk::Component*) {
  --ref_;
  labmtnClick(nullptr);
  if (ref_ == 1) m2->hide();
  m3->show();
}

void Tfrm42::Label6Click(tk::Component*) {
  // Keeps position_ at 0 or above before loading the previous question.
  if (position_ < 1) return;
  --position_;
  Label8Click(nullptr);
}

void Tfrm42::Label7Click(tk::Component*) {
  // Keeps position_ below rowCount(), so record() gets a row the list has.
  if (position_ >= store().rowCount() - 1) return;
  ++position_;
  Label8Click(nullptr);
}

// Maps the up and down hotspots to their press pictures; any other sender gets nothing, and the
// mouse handlers then do nothing.
readers::PressPicture* Tfrm42::pressed(tk::Component* hotspot) {
  if (hotspot == find("Label6")) return &up_;
  if (hotspot == find("Label7")) return &down_;
  return nullptr;
}

void Tfrm42::Label6MouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  if (button != tk::MouseButton::Left) return;
  if (auto* p = pressed(sender)) p->press();
}

void Tfrm42::Label6MouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  if (button != tk::MouseButton::Left) return;
  if (auto* p = pressed(sender)) p->release();
}

void Tfrm42::Label4Click(tk::Component*) { leave(); }

void Tfrm42::Label5Click(tk::Component*) { shell::openScreen("Tfrm48"); }

// HoverFrame on the tabs: the frame takes the tab's own rectangle.
void Tfrm42::Label2MouseMove(tk::Component* sender, tk::ShiftState, int, int) {
  auto* tab = dynamic_cast<tk::Label*>(sender);
  if (!tab) return;
  shp1->setBounds(tab->bounds());
  shp1->bringToFront();
  tab->bringToFront();
}

void Tfrm42::Label4MouseMove(tk::Component*, tk::ShiftState, int, int) { back_.raise(); }

void Tfrm42::m1MouseMove(tk::Component*, tk::ShiftState, int, int) {
  // Parks the hover frame far below the visible area instead of hiding it, so the next tab hover
  // only moves it back into place.
  shp1->setTop(kParkTop);
  back_.lower();
}
