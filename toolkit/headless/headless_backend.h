#pragma once
// The headless backend: no window, a virtual clock that moves only when the
// test driver moves it, and input the driver injects. The loop's thread parks
// here whenever it has nothing to do before the driver's time limit.

#include <condition_variable>
#include <deque>
#include <mutex>

#include "toolkit/backend.h"
#include "toolkit/media/audio_out.h"

namespace tk {

class HeadlessBackend : public Backend {
 public:
  // In the Forms mode the window, and so the frame, is the rectangle of the
  // forms shown, as the desktop backend's window is.
  explicit HeadlessBackend(Size desktop, WindowMode mode = WindowMode::Desktop)
      : mode_(mode),
        size_(desktop),
        window_(mode == WindowMode::Desktop ? Rect{0, 0, desktop.width, desktop.height} : Rect{}),
        frame_(window_.width, window_.height, colors::black) {}
  Size desktopSize() const override { return size_; }
  Rect window() const override { return window_; }
  void formsCover(const Rect& r) override {
    if (mode_ != WindowMode::Forms || r == window_) return;
    window_ = r;
    frame_ = Bitmap(r.width, r.height, colors::black);
  }
  uint64_t now() override;
  bool wait(uint64_t deadline, InputEvent& out) override;
  Bitmap& frame() override { return frame_; }
  void present(const Rect&) override {}
  void setCursor(const CursorShape* shape, bool hand) override { cursorShape_ = shape; hand_ = hand; }
  void setTitle(const std::string& t) override { title_ = t; }
  void setIcon(const Bitmap& icon, Color) override { icon_ = icon; }
  const std::string& title() const { return title_; }
  const Bitmap& icon() const { return icon_; }
  // The sound is taken exactly on the virtual clock; no device is opened.
  media::AudioOut& audio() override { return audio_; }

  // Driver side.
  void push(InputEvent ev);
  void advance(uint64_t ms);
  // Waits until the loop has taken everything given to it and parked.
  void waitIdle();
  void stop();
  uint64_t virtualNow();

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<InputEvent> queue_;
  WindowMode mode_;
  Size size_;
  Rect window_;
  Bitmap frame_;
  uint64_t now_ = 1000;
  uint64_t target_ = 1000;
  uint64_t epoch_ = 0;
  uint64_t idleEpoch_ = ~uint64_t(0);
  bool stop_ = false;
  const CursorShape* cursorShape_ = nullptr;
  bool hand_ = false;
  std::string title_;
  Bitmap icon_;
  media::AudioOut audio_{media::AudioOut::Sink::VirtualClock};
};

}  // namespace tk
