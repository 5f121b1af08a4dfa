// The radio button.
#include "toolkit/controls/radio.h"

#include <algorithm>

#include "toolkit/kind.h"

namespace tk {

RadioButton::RadioButton(Form* owner, std::string name) : Control(owner, std::move(name)) {}

void RadioButton::setChecked(bool c) {
  // The early return ends the group walk: unchecking a sibling that is already unchecked stops
  // here, and only checking visits siblings. A button without a parent has no group.
  if (c == checked_) return;
  checked_ = c;
  if (c && parent_)
    for (Control* sib : parent_->children())
      if (auto* r = dynamic_cast<RadioButton*>(sib); r && r != this) r->setChecked(false);
  invalidate();
}

void RadioButton::click() {
  setChecked(true);
  Control::click();
}

void RadioButton::paint(Painter& p) {
  p.fill({0, 0, width(), height()}, color_);
  // The ring is the one-pixel band of radius rad around the centre; a checked button adds a black
  // dot of radius rad/2. For example, 16x20 gives d = 14 and rad = 7, so the ring is 36 < q <= 49
  // and the dot is q <= 9.
  int d = std::min(width(), height()) - 2;
  int cx = 1 + d / 2, cy = height() / 2;
  int rad = d / 2;
  for (int y = -rad; y <= rad; ++y)
    for (int x = -rad; x <= rad; ++x) {
      int q = x * x + y * y;
      if (q <= rad * rad && q > (rad - 1) * (rad - 1))
        p.fill({cx + x, cy + y, 1, 1}, colors::btnShadow);
      else if (q <= (rad - 1) * (rad - 1))
        p.fill({cx + x, cy + y, 1, 1}, checked_ && q <= (rad / 2) * (rad / 2) ? colors::black : colors::window);
    }
}

void RadioButton::registerKind() { Kind<RadioButton>("radio", "control").flag("checked", &RadioButton::setChecked); }

}  // namespace tk
