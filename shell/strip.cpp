// StripScroller: a sheet of equal cells glides through a target area.
#include "shell/strip.h"

#include "shell/kit.h"
#include "toolkit/canvas.h"

namespace shell {

void StripScroller::start() {
  f_ = n_;
  timer_->setInterval(1);
  timer_->setEnabled(true);
}

void StripScroller::tick() {
  timer_->setInterval(period_);
  step();
}

void StripScroller::stop() { timer_->setEnabled(false); }

void StripScroller::step() {
  // Without a sheet the counter moves on all the same, with nothing to draw.
  const int w = cellWidth();
  const tk::Bitmap* cells = sheet();
  const int h = cells ? cells->height() : 0;
  PictureSource source(cells);
  tk::Canvas* target = w > 0 ? &target_->canvas() : nullptr;
  for (int v = v_; v >= 1; --v) {
    if (--f_ < 1) f_ = n_ - 1;
    tk::Rect dest{w * (v - 1), 0, w, h};
    tk::Rect src{w * (f_ % n_), h * (f_ / n_), w, h};
    if (target) target->copyRect(dest, source, src);
  }
  if (f_ > n_ - v_) {
    f_ -= n_ - v_;
  } else {
    f_ += v_ - 1;
  }
}

}  // namespace shell
