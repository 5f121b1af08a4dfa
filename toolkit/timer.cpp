// Timers: handlers called at an interval on the message loop.
#include "toolkit/timer.h"

#include "toolkit/application.h"
#include "toolkit/kind.h"

namespace tk {

Timer::Timer(Form* owner, std::string name) : Component(owner, std::move(name)) {
  app().addTimer(this);
  restart();
}

Timer::~Timer() { app().removeTimer(this); }

// A zero or negative interval counts as 1 ms, so with the clock at 500 and interval 0 the tick
// falls due at 501.
void Timer::restart() { due_ = app().now() + uint64_t(interval_ > 0 ? interval_ : 1); }

void Timer::setInterval(int ms) {
  interval_ = ms;
  restart();
}

void Timer::setEnabled(bool e) {
  // Re-enabling an already enabled timer returns here, so its countdown is not reset.
  if (e == enabled_) return;
  enabled_ = e;
  // Disabling leaves due_ unchanged.
  if (e) restart();
}

void Timer::registerKind() {
  Kind<Timer>("timer", "component")
      .integer("interval", &Timer::setInterval)
      .flag("enabled", &Timer::setEnabled)
      .event("OnTimer", &Timer::onTimer);
}

}  // namespace tk
