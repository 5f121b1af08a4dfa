#pragma once
// StripScroller: a hidden sheet picture of N equal cells side by side is
// shown V cells at a time in a target area, redrawn at every timer tick one
// cell further on, so that the picture seems to glide sideways.
//
// Cells 1 to N - 1 form a ring (cell 0 is never shown). The first tick after
// start() shows cells N - V .. N - 1 in slots 1 .. V; every later tick shows
// a run one cell lower, and after cell 1 comes cell N - 1 again.

#include "toolkit/control.h"
#include "toolkit/controls/image.h"
#include "toolkit/timer.h"

namespace shell {

class StripScroller {
 public:
  StripScroller() = default;
  // target: the control whose canvas the slots are drawn on (a label, or the
  // screen itself); sheet: the screen's image that holds the cells, whose
  // picture is read as the slots are drawn; period: the timer's interval
  // from the first tick on.
  StripScroller(tk::Timer* timer, tk::Control* target, const tk::Image* sheet, int cells, int window, int periodMs)
      : timer_(timer), target_(target), sheet_(sheet), n_(cells), v_(window), period_(periodMs) {}

  // From the screen's activation: counter := N, the first tick at once.
  void start();
  // The timer's handler: the period from now on, then one step.
  void tick();
  // From deactivation or hiding.
  void stop();
  // Draws the V slots once and moves the counter on.
  void step();

  int counter() const { return f_; }
  int cellWidth() const {
    const tk::Bitmap* s = sheet();
    return s ? s->width() / n_ : 0;
  }

 private:
  tk::Timer* timer_ = nullptr;
  tk::Control* target_ = nullptr;
  const tk::Bitmap* sheet() const { return sheet_ ? sheet_->picture() : nullptr; }

  const tk::Image* sheet_ = nullptr;
  int n_ = 1;
  int v_ = 1;
  int period_ = 1000;
  int f_ = 0;
};

}  // namespace shell
