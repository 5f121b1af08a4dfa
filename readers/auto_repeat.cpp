// AutoRepeat: a held step hotspot repeats its step every 100 ms.
#include "readers/auto_repeat.h"

#include "toolkit/application.h"

namespace readers {

void PressPicture::press() const {
  if (!picture_) return;
  picture_->bringToFront();
  if (hotspot_) hotspot_->bringToFront();
  if (keepAbove_) keepAbove_->bringToFront();
}

void PressPicture::release() const {
  if (picture_) picture_->sendToBack();
}

void AutoRepeat::add(int code, tk::Control* hotspot, tk::Image* pressed, tk::Control* keepAbove) {
  steps_.push_back({code, hotspot, PressPicture(pressed, hotspot, keepAbove)});
}

const AutoRepeat::Step* AutoRepeat::find(const tk::Component* hotspot) const {
  for (const Step& s : steps_)
    if (s.hotspot == hotspot) return &s;
  return nullptr;
}

void AutoRepeat::buttonDown(tk::Component* hotspot, tk::MouseButton button) {
  if (button != tk::MouseButton::Left) return;
  const Step* s = find(hotspot);
  if (!s) return;
  *code_ = s->code;
  timer_->setEnabled(true);
  s->pressed.press();
}

void AutoRepeat::buttonUp(tk::Component* hotspot, tk::MouseButton button) {
  if (button != tk::MouseButton::Left) return;
  const Step* s = find(hotspot);
  if (!s) return;
  timer_->setEnabled(false);
  s->pressed.release();
}

void AutoRepeat::tick() {
  for (const Step& s : steps_) {
    if (s.code != *code_) continue;
    // Only while the button is held on the hotspot. A release whose click
    // raised an error leaves the button-up undelivered while the error box
    // is up, and the timer would step into the same error again under the
    // box every 100 ms: the repeat ends there instead.
    if (tk::app().capture() != s.hotspot) {
      stop();
      return;
    }
    if (s.hotspot->onClick) s.hotspot->onClick(s.hotspot);
    return;
  }
}

}  // namespace readers
