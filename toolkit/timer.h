#pragma once
// A message-loop timer. Setting the interval or enabling starts a fresh
// countdown; ticks that fall due while a handler runs are merged into one.

#include <cstdint>

#include "toolkit/component.h"
#include "toolkit/events.h"

namespace tk {

class Timer : public Component {
 public:
  explicit Timer(Form* owner, std::string name = {});
  ~Timer() override;

  int interval() const { return interval_; }
  void setInterval(int ms);
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  NotifyEvent onTimer;

  // The stored descriptions' kind "timer".
  static void registerKind();

  // When the next tick is due (application clock), when enabled.
  uint64_t due() const { return due_; }

 private:
  friend class Application;
  void restart();
  int interval_ = 1000;
  bool enabled_ = true;
  uint64_t due_ = 0;
};

}  // namespace tk
