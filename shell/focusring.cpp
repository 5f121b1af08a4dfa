// FocusRing: keyboard navigation of a screen's hotspots by moving the pointer.
#include "shell/focusring.h"

#include "shell/kit.h"
#include "toolkit/application.h"

namespace shell {

void FocusRing::keyDown(int key) {
  switch (key) {
    case tk::keys::Escape:
      if (back) back();
      break;
    case tk::keys::Up:
      step(-1);
      break;
    case tk::keys::Down:
      step(+1);
      break;
    case tk::keys::Tab:
      if (tab_ == TabMode::Step) {
        step(+1);
      } else if (*pos_ >= 1 && *pos_ <= size()) {
        pointAt(*pos_);
      }
      break;
    case tk::keys::Return:
      enter();
      break;
    default:
      break;
  }
  if (tail) tail();
}

void FocusRing::step(int delta) {
  if (members_.empty()) return;
  int p = *pos_ + delta;
  if (p < 1) p = size();
  if (p > size()) p = 1;
  *pos_ = p;
  pointAt(p);
}

tk::Point FocusRing::target(int p) const {
  const tk::Rect& r = member(p).control->bounds();
  tk::Point client{r.left + r.width / 2 + member(p).dx, r.top + r.height / 2};
  // The members' rectangles are in the screen's client coordinates; the
  // pointer lives on the desktop, so the ring works wherever the screen lies.
  return screen_->clientToScreen(client);
}

void FocusRing::pointAt(int p) { tk::app().setCursorPos(target(p)); }

void FocusRing::enter() {
  tk::Point at = screen_->screenToClient(tk::app().cursorPos());
  // Every direct child, visible or not, back to front: a control that
  // strictly contains the pointer clears the position, a member sets it and
  // ends the search. With no control under the pointer the position stays.
  for (tk::Control* c : screen_->paintOrder()) {
    if (!c->bounds().containsStrictly(at)) continue;
    *pos_ = 0;
    bool found = false;
    for (int p = 1; p <= size(); ++p) {
      if (member(p).control == c) {
        *pos_ = p;
        found = true;
        break;
      }
    }
    if (found) break;
  }
  if (*pos_ >= 1 && *pos_ <= size()) runClick(member(*pos_).clicked);
}

}  // namespace shell
