/*
 * Position is derived rather than stored: while playing it is anchorPos_ plus the clock time since
 * anchorTime_, and settle() turns a passed stop point into Stopped with the position pinned at
 * stopAt_. Each call that reads or changes state settles first, so mode and position always agree
 * with the `now` passed in.
 */
#include "toolkit/media/transport.h"

#include <algorithm>

namespace tk::media {

void Transport::open(int64_t length) {
  mode_ = MediaMode::Stopped;
  length_ = std::max<int64_t>(length, 0);
  anchorPos_ = 0;
  anchorTime_ = 0;
  stopAt_ = length_;
}

void Transport::close() {
  mode_ = MediaMode::NotOpen;
  length_ = 0;
  anchorPos_ = 0;
  stopAt_ = 0;
}

void Transport::settle(uint64_t now) {
  if (mode_ != MediaMode::Playing) return;
  // A clock that went back (a fresh application) counts as no time passed.
  int64_t elapsed = now > anchorTime_ ? int64_t(now - anchorTime_) : 0;
  // E.g. anchorPos_ 1000, anchorTime_ 500, stopAt_ 3000, now 2600: elapsed 2100 reaches 3100, so
  // the play stops and reads exactly 3000.
  if (anchorPos_ + elapsed >= stopAt_) {
    anchorPos_ = std::max(anchorPos_, stopAt_);
    mode_ = MediaMode::Stopped;
  }
}

MediaMode Transport::mode(uint64_t now) {
  settle(now);
  return mode_;
}

int64_t Transport::position(uint64_t now) {
  settle(now);
  if (mode_ != MediaMode::Playing) return anchorPos_;
  return anchorPos_ + int64_t(now > anchorTime_ ? now - anchorTime_ : 0);
}

void Transport::start(int64_t from, int64_t to, uint64_t now) {
  anchorPos_ = from;
  anchorTime_ = now;
  stopAt_ = to;
  mode_ = MediaMode::Playing;
  // A play with from equal to to ends here at once.
  settle(now);
}

void Transport::play(uint64_t now) {
  if (!isOpen()) return;
  int64_t from = position(now);
  // At or past the end, play restarts from 0.
  if (from >= length_) from = 0;
  start(from, length_, now);
}

bool Transport::play(int64_t from, int64_t to, uint64_t now) {
  if (!isOpen()) return false;
  if (from < 0 || to < from || to > length_) return false;
  settle(now);
  start(from, to, now);
  return true;
}

void Transport::pause(uint64_t now) {
  settle(now);
  if (mode_ == MediaMode::Playing) {
    // Freezes the position reached, as the new anchor.
    anchorPos_ = position(now);
    mode_ = MediaMode::Paused;
  } else if (mode_ == MediaMode::Paused) {
    start(anchorPos_, stopAt_, now);
  }
}

void Transport::stop(uint64_t now) {
  if (mode_ == MediaMode::Playing || mode_ == MediaMode::Paused) {
    anchorPos_ = position(now);
    mode_ = MediaMode::Stopped;
  }
}

void Transport::setPosition(int64_t ms, uint64_t now) {
  if (!isOpen()) return;
  settle(now);
  ms = std::clamp<int64_t>(ms, 0, length_);
  if (mode_ == MediaMode::Playing) {
    // Seeking at or past the stop point ends the play instead of restarting it.
    if (ms >= stopAt_) {
      anchorPos_ = ms;
      mode_ = MediaMode::Stopped;
    } else {
      start(ms, stopAt_, now);
    }
  } else {
    anchorPos_ = ms;
    // A paused play that is moved past its stop point has nothing left.
    if (mode_ == MediaMode::Paused && ms >= stopAt_) mode_ = MediaMode::Stopped;
  }
}

std::optional<uint64_t> Transport::endDue() const {
  if (mode_ != MediaMode::Playing) return std::nullopt;
  // With the example above, the end is due at 500 + 2000 = 2500.
  return anchorTime_ + uint64_t(stopAt_ - anchorPos_);
}

}  // namespace tk::media
