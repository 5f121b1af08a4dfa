/*
 * Hands the loop injected events and a virtual clock that moves only up to the target the driver
 * sets, and tells the driver when the loop has parked. epoch_ counts what the driver has given,
 * and waitIdle returns once the loop has parked at the latest epoch with an empty queue.
 */
#include "toolkit/headless/headless_backend.h"

#include "toolkit/application.h"

namespace tk {

uint64_t HeadlessBackend::now() {
  std::lock_guard<std::mutex> l(m_);
  return now_;
}

uint64_t HeadlessBackend::virtualNow() { return now(); }

bool HeadlessBackend::wait(uint64_t deadline, InputEvent& out) {
  std::unique_lock<std::mutex> l(m_);
  for (;;) {
    if (stop_) {
      // Ends every loop, nested ones included.
      out = {};
      out.kind = InputEvent::Kind::Task;
      out.task = [] { app().terminate(); };
      return true;
    }
    if (!queue_.empty()) {
      out = std::move(queue_.front());
      queue_.pop_front();
      return true;
    }
    // For example, with now at 1000 and advance(50), deadlines of 1020 and then 1040 return at
    // those times, while a deadline of 1060 parks at 1050.
    if (deadline <= now_) return false;
    if (deadline <= target_) {
      now_ = deadline;
      return false;
    }
    now_ = target_;
    idleEpoch_ = epoch_;
    cv_.notify_all();
    uint64_t seen = epoch_;
    cv_.wait(l, [&] { return stop_ || epoch_ != seen; });
  }
}

void HeadlessBackend::push(InputEvent ev) {
  std::lock_guard<std::mutex> l(m_);
  queue_.push_back(std::move(ev));
  // Without this bump, a loop still handling the event would already look idle.
  ++epoch_;
  cv_.notify_all();
}

void HeadlessBackend::advance(uint64_t ms) {
  std::lock_guard<std::mutex> l(m_);
  target_ += ms;
  ++epoch_;
  cv_.notify_all();
}

void HeadlessBackend::waitIdle() {
  std::unique_lock<std::mutex> l(m_);
  cv_.wait(l, [&] { return stop_ || (idleEpoch_ == epoch_ && queue_.empty()); });
}

void HeadlessBackend::stop() {
  std::lock_guard<std::mutex> l(m_);
  stop_ = true;
  cv_.notify_all();
}

}  // namespace tk
