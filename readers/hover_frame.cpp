// HoverFrame: the red outline over the area under the pointer.
#include "readers/hover_frame.h"

namespace readers {

int HoverFrame::targetAt(int x, int y) const {
  for (size_t i = 0; i < rects_.size(); ++i)
    if (rects_[i].holds(x, y)) return int(i) + 1;
  return 0;
}

void HoverFrame::pointerMoved(int x, int y) {
  const int n = targetAt(x, y);
  if (n == 0) {
    frame_->setTop(parkTop_);
    picture_->setCursor(tk::cursors::Default);
    return;
  }
  const HoverRect& r = rects_[size_t(n - 1)];
  frame_->setBounds({r.left, r.top, frame_->width(), r.bottom - r.top});
  picture_->setCursor(cursor_);
  hovered_ = n;
}

}  // namespace readers
