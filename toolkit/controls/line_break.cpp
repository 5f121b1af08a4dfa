// Line breaking at a pixel width in a font.
#include "toolkit/controls/line_break.h"

#include <array>

#include "toolkit/strings.h"
#include "toolkit/text.h"

namespace tk {

namespace {

// Measures byte strings in one font; for the symbol character set the
// advances are additive, so they are taken once per byte value.
class Measure {
 public:
  explicit Measure(const Font& f) : font_(f), additive_(f.charset == Charset::Symbol) {
    if (additive_) {
      TextEngine& te = TextEngine::instance();
      for (int b = 0; b < 256; ++b) {
        char c = char(b);
        adv_[size_t(b)] = te.textWidth(f, std::string_view(&c, 1));
      }
    }
  }
  int operator()(std::string_view s) const {
    if (!additive_) return TextEngine::instance().textWidth(font_, s);
    int w = 0;
    for (unsigned char c : s) w += adv_[c];
    return w;
  }

 private:
  Font font_;
  bool additive_;
  std::array<int, 256> adv_{};
};

// Breaks one line without hard breaks into lines of at most `width`.
void wrapLine(std::string_view line, int width, const std::function<int(std::string_view)>& measure,
              std::vector<std::string>& out) {
  std::string cur;
  size_t i = 0;
  while (i < line.size()) {
    // The next word with the blanks that follow it.
    size_t j = i;
    while (j < line.size() && line[j] != ' ') ++j;
    size_t k = j;
    while (k < line.size() && line[k] == ' ') ++k;
    std::string_view word = line.substr(i, j - i);
    std::string_view blanks = line.substr(j, k - j);
    if (!cur.empty() && measure(cur) + measure(word) > width) {
      out.push_back(std::move(cur));
      cur.clear();
    }
    if (cur.empty()) {
      // A word wider than the width is split where it stops fitting.
      while (!word.empty() && measure(word) > width) {
        size_t n = 1;
        while (n < word.size() && measure(word.substr(0, n + 1)) <= width) ++n;
        out.emplace_back(word.substr(0, n));
        word.remove_prefix(n);
      }
    }
    cur.append(word);
    cur.append(blanks);
    i = k;
  }
  if (!cur.empty()) out.push_back(std::move(cur));
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, const Font& font, int width, bool wordWrap) {
  if (!wordWrap) return breakLines(text, width, false, {});
  Measure m(font);
  return breakLines(text, width, true, [&m](std::string_view s) { return m(s); });
}

std::vector<std::string> breakLines(std::string_view text, int width, bool wordWrap,
                                    const std::function<int(std::string_view)>& measure) {
  std::vector<std::string> out;
  for (std::string_view line : splitLines(text)) {
    if (!wordWrap || line.empty()) out.emplace_back(line);
    else wrapLine(line, width, measure, out);
  }
  return out;
}

}  // namespace tk
