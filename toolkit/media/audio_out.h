#pragma once
// Sound output: one sink per backend with a small mixer, so the menu music, a
// clip and a video's sound can sound at once. Each player feeds a Voice; the
// device's callback mixes the voices that are active.
//
// Without a device (the headless backend, or a machine with no sound) the
// voices are consumed by their players' ticks up to the application's clock
// instead: the sound goes nowhere, but it is taken in step with the positions.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace tk::media {

// The mixer's format: 16-bit stereo at 44.1 kHz, interleaved.
inline constexpr int kRate = 44100;
inline constexpr int kChannels = 2;
// The sample frame at a position (ms) and back.
inline int64_t frameAt(int64_t ms) { return ms * kRate / 1000; }

// A wake-up shared by a producer thread and the consumers it waits for: a
// count that goes up at every event.
class Signal {
 public:
  void notify();
  uint64_t count() const;
  // Waits until the count differs from `seen`, at most `milliseconds`.
  void wait(uint64_t seen, int milliseconds);

 private:
  mutable std::mutex m_;
  std::condition_variable cv_;
  uint64_t count_ = 0;
};

// The sound of one player: decoded frames at absolute frame numbers (frame 0 is
// position 0), taken from `cursor` on while active, up to the stop frame.
class Voice {
 public:
  explicit Voice(int64_t capacityFrames = kRate * 2);

  // Loop thread. A new play: drops what is buffered; data of an older
  // generation is refused from now on.
  void start(uint64_t generation, int64_t cursor, int64_t stopFrame);
  void setActive(bool active);
  bool active() const;
  // Moves the read point without dropping what is buffered past it.
  void resync(int64_t cursor);
  // Stops all feeding and taking (the player closes); wakes the producer.
  void shutdown();

  // Decoder thread. Takes what fits of `frames` frames starting at
  // firstFrame, without waiting, and returns how many of them it is done
  // with (taken, or dropped as before the cursor or past the stop frame); -1
  // when the generation has changed or the voice shut down.
  int64_t offer(uint64_t generation, int64_t firstFrame, const int16_t* samples, int64_t frames);
  // Notified whenever the consumer makes room.
  void setSignal(std::shared_ptr<Signal> s);
  // No more data will come for this generation.
  void finishInput(uint64_t generation);

  // Consumer (the device's callback): adds `frames` frames to acc (stereo
  // int32) and moves the cursor on; missing data sounds as silence.
  void mixInto(int32_t* acc, int frames);
  // Consumer without a device: takes frames up to `frame` (not past the stop
  // frame). With waitForData, stops early where the producer has not yet
  // delivered and may still; returns true when the cursor got there.
  bool advanceTo(int64_t frame, bool waitForData);

  int64_t cursor() const;
  // Frames taken that carried decoded sound (not silence for missing data).
  int64_t heardFrames() const;
  // The largest absolute sample value taken so far.
  int peak() const;

 private:
  void dropBefore(int64_t frame);
  int64_t bufEnd() const { return bufStart_ + count_; }
  void take(int64_t n, int32_t* acc);

  mutable std::mutex m_;
  std::shared_ptr<Signal> signal_;  // the producer waits on it for room
  std::vector<int16_t> ring_;
  int64_t capacity_;
  int64_t head_ = 0;        // ring index (frames) of bufStart_
  int64_t bufStart_ = 0;    // absolute frame of the first buffered frame
  int64_t count_ = 0;       // frames buffered
  int64_t cursor_ = 0;
  int64_t stop_ = 0;
  uint64_t generation_ = 0;
  bool inputDone_ = false;
  bool active_ = false;
  bool shutdown_ = false;
  int64_t heard_ = 0;
  int peak_ = 0;
};

// The sound output a backend supplies to the media players; it lives as long
// as its backend, so every player is closed before it goes.
class AudioOut {
 public:
  // A sound device, opened when the first player opens (a failure to open it,
  // no sound card, leaves the sound taken on the clock), or the sink taken
  // exactly on the virtual clock, which never opens a device.
  enum class Sink { Device, VirtualClock };
  explicit AudioOut(Sink sink);
  AudioOut(const AudioOut&) = delete;
  AudioOut& operator=(const AudioOut&) = delete;
  // Called as a player opens: opens the device once for a Device sink.
  void prepare();
  // True when an audio device takes the sound; false when the players'
  // ticks take it on the clock.
  bool hasDevice() const { return device_ != 0; }
  // Whether voices are taken only as far as their data reaches (the virtual
  // clock: the sound is exact at every step of it).
  bool exact() const { return sink_ == Sink::VirtualClock; }

  std::shared_ptr<Voice> addVoice();
  void removeVoice(const std::shared_ptr<Voice>& v);

  // Mixes every active voice into out (frames × kChannels samples). The
  // device's callback; tests call it directly.
  void mix(int16_t* out, int frames);
  size_t voiceCount() const;

  ~AudioOut();

 private:
  void openDevice();
  void closeDevice();
  mutable std::mutex m_;
  std::vector<std::shared_ptr<Voice>> voices_;
  std::vector<int32_t> acc_;
  uint32_t device_ = 0;
  Sink sink_;
  bool triedDevice_ = false;
};

// Mixes voices into out: the sum of the voices, clamped to 16 bits.
void mixVoices(const std::vector<std::shared_ptr<Voice>>& voices, std::vector<int32_t>& acc,
               int16_t* out, int frames);

}  // namespace tk::media
