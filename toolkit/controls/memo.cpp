// The memo.
#include "toolkit/controls/memo.h"

#include <algorithm>

#include "toolkit/controls/line_break.h"
#include "toolkit/kind.h"

namespace tk {

Memo::Memo(Form* owner, std::string name) : Control(owner, std::move(name)) { color_ = colors::window; }

// The text wraps at the control's width less a border on both sides, the scroll bar when shown,
// and a margin on both sides. For example, a width of 200 gives 200 - 4 - 16 - 4 = 176 with scroll
// bars and 192 without.
int Memo::wrapWidth() const {
  return width() - 2 * kBorder - (scrollBars_ ? kScrollBar : 0) - 2 * kMargin;
}

// Replacing the text puts the caret back at the start with no selection. It then goes through
// changed(), so the line cache is dropped and onChange fires.
void Memo::setText(std::string_view t) {
  text_ = std::string(t);
  selStart_ = selLength_ = 0;
  changed();
}

// Every edit of text_ ends here: the wrapped lines are rebuilt on the next lines() call, and the
// handler sees the new text.
void Memo::changed() {
  linesValid_ = false;
  if (onChange) onChange(this);
}

// The lines are built lazily and cached in mutable members so that const readers can trigger the
// rebuild. Any setter that affects wrapping must clear linesValid_.
const std::vector<std::string>& Memo::lines() const {
  if (!linesValid_) {
    lines_ = breakLines(text_, font(), wrapWidth(), wordWrap_);
    linesValid_ = true;
  }
  return lines_;
}

// Wrapping settings only invalidate the cache. They do not fire onChange, because the text itself
// is unchanged.
void Memo::setWordWrap(bool w) {
  wordWrap_ = w;
  linesValid_ = false;
}

void Memo::setScrollBars(bool s) {
  scrollBars_ = s;
  linesValid_ = false;
}

void Memo::setFont(const Font& f) {
  Control::setFont(f);
  linesValid_ = false;
}

void Memo::setBounds(const Rect& r) {
  // Only a width change alters the wrapping, so a height-only resize keeps the cache. The
  // comparison must come before Control::setBounds overwrites rect_.
  if (r.width != rect_.width) linesValid_ = false;
  Control::setBounds(r);
}

void Memo::setSelStart(int s) {
  // Setting the caret always collapses the selection and keeps the caret within 0..size, so Left
  // at 0 stays at 0.
  selStart_ = std::clamp(s, 0, int(text_.size()));
  selLength_ = 0;
}

// The selection is cut off at the text's end. For example, with size 10, selStart 7 and n 5, the
// length becomes 3.
void Memo::setSelLength(int n) { selLength_ = std::clamp(n, 0, int(text_.size()) - selStart_); }

void Memo::keyDown(int& key, ShiftState s) {
  // The base handler runs first so that a key handler can consume the key by zeroing it, and the
  // check below honours that.
  Control::keyDown(key, s);
  if (!editable_ || readOnly_ || key == 0) return;
  int len = int(text_.size());
  switch (key) {
    case keys::Left: setSelStart(selStart_ - 1); break;
    case keys::Right: setSelStart(selStart_ + 1); break;
    case keys::Home: setSelStart(0); break;
    case keys::End: setSelStart(len); break;
    case keys::Delete:
      // Delete removes the selection or, when there is none, the one byte after the caret, which
      // stays put. For example, "abc" with the caret at 1 becomes "ac".
      if (selLength_ > 0 || selStart_ < len) {
        text_.erase(size_t(selStart_), size_t(std::max(1, selLength_)));
        selLength_ = 0;
        changed();
      }
      break;
    default: break;
  }
}

void Memo::keyPress(int& key) {
  Control::keyPress(key);
  if (!editable_ || readOnly_ || key == 0) return;
  // Backspace removes the selection or the byte before the caret, moving the caret back. At the
  // start with no selection, nothing changes and onChange does not fire.
  if (key == keys::Back) {
    if (selLength_ > 0) {
      text_.erase(size_t(selStart_), size_t(selLength_));
    } else if (selStart_ > 0) {
      text_.erase(size_t(selStart_ - 1), 1);
      --selStart_;
    } else {
      return;
    }
    selLength_ = 0;
    changed();
    return;
  }
  if (key == keys::Return && wantReturns_) {
    insert("\r\n");
    return;
  }
  // Return without wantReturns, Escape and other control codes are dropped. Any other key is
  // inserted as a single byte.
  if (key == keys::Return || key == keys::Escape || key < 32) return;
  insert(std::string(1, char(key)));
}

void Memo::insert(std::string_view s) {
  // For example, text "hello" with selStart 1 and selLength 3, given "X", becomes "hXo" with the
  // caret at 2.
  text_.replace(size_t(selStart_), size_t(selLength_), s);
  selStart_ += int(s.size());
  selLength_ = 0;
  changed();
}

void Memo::registerKind() {
  Kind<Memo>("memo", "control")
      .flag("wordwrap", &Memo::setWordWrap)
      .property("scrollbars",
                [](Memo& m, const StoredValue& v) {
                  // Only "vertical", "both" or "true" turn the scroll bar on; any other stored
                  // value turns it off.
                  m.setScrollBars(v.raw() == "vertical" || v.raw() == "both" || v.raw() == "true");
                })
      .flag("readonly", &Memo::setReadOnly)
      .flag("wantreturns", &Memo::setWantReturns)
      .flag("editable", &Memo::setEditable)
      .alignment("alignment", &Memo::setAlignment)
      .text("text", &Memo::setText)
      .event("OnChange", &Memo::onChange);
}

}  // namespace tk
