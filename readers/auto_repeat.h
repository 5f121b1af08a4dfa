#pragma once
// Step hotspots: the pressed picture shown while the left button is held on
// a hotspot, and the repeat of a line step every 100 ms while it is held.

#include <vector>

#include "toolkit/controls.h"
#include "toolkit/events.h"
#include "toolkit/timer.h"

namespace readers {

// A hotspot's pressed picture: an image of the same place, kept behind the
// background picture and brought to the front while the button is held.
// The hotspot is a transparent label: it is brought up again right after the
// picture, so that the picture shows through it and the release still lands
// on the hotspot and clicks it.
class PressPicture {
 public:
  PressPicture() = default;
  // keepAbove is brought to the front last, so that it stays visible over the
  // picture (the thumb of a scroll track).
  PressPicture(tk::Image* picture, tk::Control* hotspot, tk::Control* keepAbove = nullptr)
      : picture_(picture), hotspot_(hotspot), keepAbove_(keepAbove) {}
  void press() const;
  void release() const;
  // Sends the picture behind the background (at creation).
  void hide() const { release(); }
  tk::Image* picture() const { return picture_; }

 private:
  tk::Image* picture_ = nullptr;
  tk::Control* hotspot_ = nullptr;
  tk::Control* keepAbove_ = nullptr;
};

// Repeats the click of a held line-step hotspot on every tick of the repeat
// timer. The repeat code is the screen's variable (on the list screens it is
// also the keyboard ring's position); 0 means none.
class AutoRepeat {
 public:
  AutoRepeat(tk::Timer* timer, int& code) : timer_(timer), code_(&code) {}

  // A line-step hotspot with its code (1, 2, ...) and pressed picture.
  void add(int code, tk::Control* hotspot, tk::Image* pressed, tk::Control* keepAbove = nullptr);

  // Mouse handlers of the hotspots; other buttons than the left do nothing.
  void buttonDown(tk::Component* hotspot, tk::MouseButton button);
  void buttonUp(tk::Component* hotspot, tk::MouseButton button);
  // The repeat timer's tick: the click action of the hotspot of the current
  // code, with that hotspot as the sender.
  void tick();
  // Stops the timer without touching a picture.
  void stop() { timer_->setEnabled(false); }

  int code() const { return *code_; }
  void setCode(int c) { *code_ = c; }

 private:
  struct Step {
    int code;
    tk::Control* hotspot;
    PressPicture pressed;
  };
  const Step* find(const tk::Component* hotspot) const;
  tk::Timer* timer_;
  int* code_;
  std::vector<Step> steps_;
};

}  // namespace readers
