// TextWindow: K lines of a broken text from a top line.
#include "readers/text_window.h"

#include <algorithm>
#include <utility>

namespace readers {

TextWindow::TextWindow(tk::Memo* memo, tk::Label* label, int rows, int page, LineFormat format)
    : memo_(memo), label_(label), format_(std::move(format)), steps_(PagingKind::Text, rows, page, top_) {
  // Each step that moves the top line redraws through render; steps_ is given top_, which is
  // declared before it and so is set up first.
  steps_.redraw = [this] { render(); };
}

void TextWindow::setText(std::string_view text) {
  memo_->setText(text);
  lines_ = memo_->lineCount();
  top_ = 0;
  steps_.setCount(lines_);
  render();
}

void TextWindow::render() {
  const auto& lines = memo_->lines();
  const int end = std::min<int64_t>(int64_t(top_) + steps_.rows(), int64_t(lines.size()));
  std::string s;
  for (int i = top_; i < end; ++i) {
    if (i == top_) {
      s.append(format_.firstPrefix).append(lines[size_t(i)]).append(format_.firstSuffix);
    } else {
      s.append("\r\n").append(format_.nextPrefix).append(lines[size_t(i)]).append(format_.nextSuffix);
    }
  }
  label_->setCaption(s);
}

}  // namespace readers
