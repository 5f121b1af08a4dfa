// PageSteps: the line and page steps of every paged list and text.
#include "readers/page_steps.h"

#include <algorithm>

namespace readers {

void PageSteps::setCount(int n) {
  switch (kind_) {
    case PagingKind::List:
    // With n = 10 and K = 5, List gives B = 4 and t can reach 5, which shows items 5 to 9.
    // WindowList gives 5. Text never goes below 0, even for short content.
    case PagingKind::ClampedList: bound_ = n - rows_ - 1; break;
    case PagingKind::WindowList: bound_ = n - rows_; break;
    case PagingKind::Text: bound_ = std::max(n - rows_, 0); break;
  }
}

// Every step ends here. Here t is raised to 0 if negative, and redraw runs only when it is asked
// for and has been set.
bool PageSteps::done(bool redrawIt) {
  if (*t_ < 0) *t_ = 0;
  if (redrawIt && redraw) redraw();
  return redrawIt;
}

bool PageSteps::lineUp() {
  int32_t& t = *t_;
  if (t - 1 < 0) return done(false);
  --t;
  return done(true);
}

bool PageSteps::lineDown() {
  int32_t& t = *t_;
  // Text windows stop at B, while lists may go one past it.
  const int stop = kind_ == PagingKind::Text ? bound_ : bound_ + 1;
  if (t + 1 > stop) return done(false);
  ++t;
  return done(true);
}

bool PageSteps::pageUp() {
  int32_t& t = *t_;
  if (kind_ == PagingKind::ClampedList && t <= 0) {
    t = 0;
    return done(false);
  }
  if (t == 0) return done(false);
  // For example, t = 3 with P = 5 goes to 0.
  t = std::max(t - page_, 0);
  return done(true);
}

bool PageSteps::pageDown() {
  int32_t& t = *t_;
  switch (kind_) {
    case PagingKind::ClampedList:
      if (t >= bound_) {
        t = bound_;
        return done(false);
      }
      break;
    case PagingKind::WindowList:
      if (t > bound_) return done(false);
      t = std::min(t + page_, bound_ + 1);
      return done(true);
    case PagingKind::List:
    case PagingKind::Text:
      if (t == bound_) return done(false);
      break;
  }
  t += page_;
  // For example, B = 4, t = 2 and P = 5 gives 7, which is capped to 5.
  if (t > bound_) t = bound_ + 1;
  return done(true);
}

}  // namespace readers
