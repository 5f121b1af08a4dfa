// The label.
#include "toolkit/controls/label.h"

#include <algorithm>

#include "toolkit/controls/line_break.h"
#include "toolkit/kind.h"
#include "toolkit/text.h"

namespace tk {

void Label::setCaption(std::string_view c) {
  // An unchanged caption returns here without resizing or repainting.
  if (c == caption_) return;
  caption_ = std::string(c);
  if (autoSize_) adjustSize();
  invalidate();
}

void Label::setTransparent(bool t) {
  transparent_ = t;
  invalidate();
}

void Label::setAlignment(Alignment a) {
  alignment_ = a;
  invalidate();
}

void Label::setAutoSize(bool a) {
  autoSize_ = a;
  // Turning auto size off keeps the current size.
  if (a) adjustSize();
}

void Label::setWordWrap(bool w) {
  if (w == wordWrap_) return;
  wordWrap_ = w;
  if (autoSize_) adjustSize();
  invalidate();
}

void Label::setFont(const Font& f) {
  Control::setFont(f);
  if (autoSize_) adjustSize();
}

std::vector<std::string> Label::lines() const { return breakLines(caption_, font(), width(), wordWrap_); }

// The height is line count times line height, counting at least one line, so 3 lines at 13 px give
// 39 and an empty caption gives 13. With word wrap the width stays, because the lines were broken
// at it.
void Label::adjustSize() {
  TextEngine& te = TextEngine::instance();
  auto ls = lines();
  int h = te.lineHeight(font()) * std::max<int>(1, int(ls.size()));
  if (wordWrap_) {
    setBounds({rect_.left, rect_.top, rect_.width, h});
    return;
  }
  int w = 0;
  for (const auto& l : ls) w = std::max(w, te.textWidth(font(), l));
  setBounds({rect_.left, rect_.top, w, h});
}

void Label::paint(Painter& p) {
  if (!transparent_) p.fill({0, 0, width(), height()}, color_);
  if (caption_.empty()) return;
  TextEngine& te = TextEngine::instance();
  int lh = te.lineHeight(font());
  int y = 0;
  for (const auto& line : lines()) {
    // Lines below the label's height are not drawn.
    if (y >= height()) break;
    int x = 0;
    if (alignment_ != Alignment::Left) {
      int tw = te.textWidth(font(), line);
      // A line wider than the label gets a negative x; centring a 40 px line in 100 px gives x 30.
      x = alignment_ == Alignment::Right ? width() - tw : (width() - tw) / 2;
    }
    p.text(x, y, font(), line);
    y += lh;
  }
}

void Label::registerKind() {
  Kind<Label>("label", "control")
      .flag("transparent", &Label::setTransparent)
      .alignment("alignment", &Label::setAlignment)
      .flag("autosize", &Label::setAutoSize)
      .flag("wordwrap", &Label::setWordWrap)
      .text("caption", &Label::setCaption);
}

}  // namespace tk
