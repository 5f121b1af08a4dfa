// The combo box and its drop-down list.
#include "toolkit/controls/combobox.h"

#include <algorithm>

#include "toolkit/controls/frames.h"
#include "toolkit/kind.h"
#include "toolkit/text.h"

namespace tk {

ComboBox::ComboBox(Form* owner, std::string name) : Control(owner, std::move(name)) { color_ = colors::window; }

ComboBox::~ComboBox() {
  // Closes this box's drop-down popup if it is still open, so the form is not left showing the
  // list of a destroyed box.
  if (Form* f = form()) f->closePopup(&dropDown_);
}

// Appends one item per line of the text, keeping the existing items; the descriptions' "items"
// property arrives here.
void ComboBox::addLines(std::string_view text) {
  StringList l;
  l.setText(text);
  for (const auto& s : l) add(s);
}

void ComboBox::clear() {
  items_.clear();
  itemIndex_ = -1;
  text_.clear();
  setDroppedDown(false);
  invalidate();
}

void ComboBox::setText(std::string_view t) {
  text_ = std::string(t);
  itemIndex_ = -1;
  invalidate();
}

void ComboBox::setItemIndex(int i) {
  if (i < -1 || i >= count()) i = -1;
  itemIndex_ = i;
  text_ = i >= 0 ? items_[i] : std::string();
  invalidate();
}

void ComboBox::setItemHeight(int h) {
  // The height is at least 1, and the bounds are reapplied so the box's height follows.
  itemHeight_ = std::max(1, h);
  setBounds(rect_);
}

void ComboBox::setDropDownCount(int n) { dropDownCount_ = std::max(1, n); }

// The box is always one item plus both borders tall, whatever height is asked for.
void ComboBox::setBounds(const Rect& r) { Control::setBounds({r.left, r.top, r.width, itemHeight_ + 2 * kBorder}); }

Rect ComboBox::dropRect() const {
  Point o = formOrigin();
  int rows = std::min(std::max(1, count()), dropDownCount_);
  return {o.x, o.y + height(), width(), rows * itemHeight_ + 2};
}

void ComboBox::setDroppedDown(bool d) {
  if (d == dropped_) return;
  Form* f = form();
  dropped_ = d;
  if (d) {
    // Opening scrolls the selection to the list's last visible row where possible, starts the
    // highlight on it, and hands the list to the form as a popup. Closing clears the highlight.
    dropTop_ = std::clamp(itemIndex_ - dropDownCount_ + 1, 0, std::max(0, count() - dropDownCount_));
    hot_ = itemIndex_;
    if (f) f->openPopup(&dropDown_, this);
  } else {
    hot_ = -1;
    if (f) f->closePopup(&dropDown_);
  }
  invalidate();
}

void ComboBox::choose(int i) {
  if (i < 0 || i >= count()) return;
  setItemIndex(i);
  if (onChange) onChange(this);
  click();
}

void ComboBox::paint(Painter& p) {
  Rect r{0, 0, width(), height()};
  p.fill(r, color_);
  drawSunkenBorder(p, r);
  // The drop-down button sits on the left: the box reads right to left.
  Rect btn{kBorder, kBorder, kButton, height() - 2 * kBorder};
  p.fill(btn, colors::btnFace);
  p.frame(btn, colors::btnShadow);
  int cx = btn.left + btn.width / 2, cy = btn.top + btn.height / 2;
  for (int k = 0; k < 4; ++k) p.fill({cx - 3 + k, cy - 1 + k, 7 - 2 * k, 1}, colors::black);
  int tw = TextEngine::instance().textWidth(font(), text_);
  int lh = TextEngine::instance().lineHeight(font());
  Painter inner = p.child({btn.right() + 1, kBorder, width() - btn.right() - 3, height() - 2 * kBorder});
  inner.text(width() - btn.right() - 5 - tw, (height() - 2 * kBorder - lh) / 2, font(), text_);
}

void ComboBox::paintDropDown(Painter& p) {
  Rect r = dropRect();
  p.fill(r, color_);
  p.frame(r, colors::black);
  TextEngine& te = TextEngine::instance();
  int lh = te.lineHeight(font());
  for (int k = 0; k < dropDownCount_ && dropTop_ + k < count(); ++k) {
    int i = dropTop_ + k;
    Rect ir{r.left + 1, r.top + 1 + k * itemHeight_, r.width - 2, itemHeight_};
    Font f = font();
    if (i == hot_) {
      p.fill(ir, colors::highlight);
      f.color = colors::highlightText;
    }
    Painter row = p.child(ir);
    int tw = te.textWidth(f, items_[i]);
    row.text(ir.width - tw - 3, (itemHeight_ - lh) / 2, f, items_[i]);
  }
}

int ComboBox::itemAtDrop(Point fp) const {
  Rect r = dropRect();
  // Returns the row under a form point. It returns -1 outside the list, on its top frame line, or
  // below the last item. For example, with top 100 and item height 16, y 134 gives dropTop_ + 2.
  if (!r.contains(fp) || fp.y < r.top + 1) return -1;
  int i = dropTop_ + (fp.y - r.top - 1) / itemHeight_;
  return i < count() ? i : -1;
}

void ComboBox::light(int i) {
  // Moves the highlight to row i and repaints the list; -1 and the current row change nothing.
  if (i < 0 || i == hot_) return;
  hot_ = i;
  if (Form* f = form()) f->invalidateRect(dropRect());
}

void ComboBox::mouseDown(MouseButton b, ShiftState s, int x, int y) {
  if (b == MouseButton::Left) setDroppedDown(!dropped_);
  Control::mouseDown(b, s, x, y);
}

void ComboBox::dropDownPress(Point fp) {
  // The row is found before closing; a press off the rows just closes the list.
  int i = itemAtDrop(fp);
  setDroppedDown(false);
  if (i >= 0) choose(i);
}

bool ComboBox::dropDownKey(int key, ShiftState s) {
  // Handles keys while the list is open and returns whether each key was used. moveTo clamps to
  // the items and scrolls to keep the highlight visible.
  auto moveTo = [&](int i) {
    if (count() == 0) return;
    i = std::clamp(i, 0, count() - 1);
    if (i < dropTop_) dropTop_ = i;
    if (i >= dropTop_ + dropDownCount_) dropTop_ = i - dropDownCount_ + 1;
    hot_ = i;
    if (Form* f = form()) f->invalidateRect(dropRect());
  };
  switch (key) {
    case keys::Escape: setDroppedDown(false); return true;
    case keys::Return: {
      // With no highlight, i is -1, which choose ignores.
      int i = hot_;
      setDroppedDown(false);
      choose(i);
      return true;
    }
    case keys::Up:
    case keys::Down:
      if (s & ssAlt) {
        setDroppedDown(false);
        return true;
      }
      // From no highlight, Up or Down starts at row 0.
      moveTo(hot_ < 0 ? 0 : hot_ + (key == keys::Down ? 1 : -1));
      return true;
    case keys::Prior: moveTo(hot_ - dropDownCount_); return true;
    case keys::Next: moveTo(hot_ + dropDownCount_); return true;
    case keys::Home: moveTo(0); return true;
    case keys::End: moveTo(count() - 1); return true;
    default: return false;
  }
}

void ComboBox::keyDown(int& key, ShiftState s) {
  Control::keyDown(key, s);
  if (key == 0) return;
  switch (key) {
    case keys::Up:
    case keys::Left:
      if (count() > 0) choose(std::max(0, itemIndex_ - 1));
      break;
    case keys::Down:
    case keys::Right:
      if (s & ssAlt) setDroppedDown(true);
      else if (count() > 0) choose(std::min(count() - 1, itemIndex_ + 1));
      break;
    default: break;
  }
}

void ComboBox::focusChanged(bool focused) {
  if (!focused) setDroppedDown(false);
}

void ComboBox::registerKind() {
  // Maps the descriptions' properties to setters, so itemheight and dropdowncount are clamped to
  // at least 1.
  Kind<ComboBox>("combobox", "control")
      .integer("itemheight", &ComboBox::setItemHeight)
      .integer("dropdowncount", &ComboBox::setDropDownCount)
      .text("text", &ComboBox::setText)
      .text("items", &ComboBox::addLines)
      .event("OnChange", &ComboBox::onChange);
}

}  // namespace tk
