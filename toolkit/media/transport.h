#pragma once
// The media player's position, length and mode against one clock. Every call
// takes the clock's time; nothing here reads a clock of its own, so a player
// driven by a virtual clock reaches its end exactly, with the position equal to
// the stop point, whatever the steps of the clock.

#include <cstdint>
#include <optional>

#include "toolkit/media.h"

namespace tk::media {

class Transport {
 public:
  // Opened on media of the given length (ms): stopped at 0.
  void open(int64_t length);
  void close();
  bool isOpen() const { return mode_ != MediaMode::NotOpen; }
  int64_t length() const { return length_; }

  // Applies the end of a play that the clock has passed.
  void settle(uint64_t now);
  MediaMode mode(uint64_t now);
  int64_t position(uint64_t now);

  // From the current position to the end; from the start when at the end.
  void play(uint64_t now);
  // From `from` to `to`. Positions outside the media or an end before the
  // start are rejected: false, and nothing changes.
  bool play(int64_t from, int64_t to, uint64_t now);
  // Playing: pauses. Paused: resumes. Stopped: nothing.
  void pause(uint64_t now);
  void stop(uint64_t now);
  // Moves the position (kept within 0..length). A playing player plays on
  // from there, and stops at once when that is at or past its stop point.
  void setPosition(int64_t ms, uint64_t now);

  // Where the current (or paused) play stops.
  int64_t stopAt() const { return stopAt_; }
  // When a playing player reaches its stop point on the clock.
  std::optional<uint64_t> endDue() const;

 private:
  void start(int64_t from, int64_t to, uint64_t now);
  MediaMode mode_ = MediaMode::NotOpen;
  int64_t length_ = 0;
  int64_t anchorPos_ = 0;     // the position at anchorTime_ (or while not playing)
  uint64_t anchorTime_ = 0;
  int64_t stopAt_ = 0;
};

}  // namespace tk::media
