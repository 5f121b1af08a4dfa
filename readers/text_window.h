#pragma once
// A text window: an off-screen memo of fixed width and font breaks a text
// into lines, and a label shows K of them from a top line moved by the line
// and page steps.

#include <cstdint>
#include <string>
#include <string_view>

#include "readers/page_steps.h"
#include "toolkit/controls.h"

namespace readers {

// How the shown lines are joined into the label's caption: the first line
// between firstPrefix and firstSuffix, each further one after CR LF between
// nextPrefix and nextSuffix.
struct LineFormat {
  std::string firstPrefix, firstSuffix, nextPrefix, nextSuffix;
};

class TextWindow {
 public:
  TextWindow(tk::Memo* memo, tk::Label* label, int rows, int page, LineFormat format);
  TextWindow(const TextWindow&) = delete;
  TextWindow& operator=(const TextWindow&) = delete;

  // Puts the text into the memo, counts its lines, goes to the top line and
  // renders.
  void setText(std::string_view text);
  // Shows lines t .. t + K − 1 that exist.
  void render();

  PageSteps& steps() { return steps_; }
  int lineCount() const { return lines_; }
  int32_t top() const { return top_; }
  tk::Memo* memo() const { return memo_; }
  tk::Label* label() const { return label_; }

 private:
  tk::Memo* memo_;
  tk::Label* label_;
  LineFormat format_;
  int32_t top_ = 0;
  int lines_ = 0;
  PageSteps steps_;
};

}  // namespace readers
