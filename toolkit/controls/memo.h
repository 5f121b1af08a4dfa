#pragma once
// The memo: holds a text and breaks it into lines at its width in its font.
// It is never painted (the screens draw its lines themselves). Typing changes
// it only when it is editable (the search buffer), and then only with the
// characters its handlers leave.

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/control.h"

namespace tk {

class Memo : public Control {
 public:
  Memo(Form* owner, std::string name = {});
  const char* kind() const override { return "memo"; }
  bool windowed() const override { return true; }
  bool focusable() const override { return true; }
  static void registerKind();

  // Wrap geometry: the width less the border on each side, the vertical
  // scroll bar when it has one, and the inner margins.
  static constexpr int kBorder = 2;
  static constexpr int kScrollBar = 16;
  static constexpr int kMargin = 2;
  int wrapWidth() const;

  const std::string& text() const { return text_; }
  void setText(std::string_view t);
  // The lines as the memo shows them.
  const std::vector<std::string>& lines() const;
  int lineCount() const { return int(lines().size()); }

  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool w);
  // A vertical scroll bar.
  bool scrollBars() const { return scrollBars_; }
  void setScrollBars(bool s);
  // Typing changes the text only in an editable memo that is not read-only
  // (the search buffer); there Return enters a line break when the memo
  // wants returns.
  bool editable() const { return editable_; }
  void setEditable(bool e) { editable_ = e; }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool r) { readOnly_ = r; }
  bool wantReturns() const { return wantReturns_; }
  void setWantReturns(bool w) { wantReturns_ = w; }
  // Kept for the screens that draw the lines; the memo itself draws nothing.
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a) { alignment_ = a; }
  void setFont(const Font& f) override;
  void setBounds(const Rect& r) override;

  // Caret (bytes from the left end) and selection length.
  int selStart() const { return selStart_; }
  int selLength() const { return selLength_; }
  void setSelStart(int s);
  void setSelLength(int n);

  NotifyEvent onChange;

  void keyDown(int& key, ShiftState s) override;
  void keyPress(int& key) override;
  void paint(Painter&) override {}

 private:
  void changed();
  // Replaces the selection by s and puts the caret after it.
  void insert(std::string_view s);
  std::string text_;
  mutable std::vector<std::string> lines_;
  mutable bool linesValid_ = false;
  bool wordWrap_ = true;
  bool scrollBars_ = false;
  bool editable_ = false;
  bool readOnly_ = false;
  bool wantReturns_ = true;
  Alignment alignment_ = Alignment::Left;
  int selStart_ = 0;
  int selLength_ = 0;
};

}  // namespace tk
