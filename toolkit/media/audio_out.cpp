/*
 * Implements the mixer behind the media players, using a Signal wake-up counter, a ring buffer per
 * player (Voice) and an AudioOut that sums voices into an SDL device. A decoder thread offers
 * frames at absolute frame numbers into a Voice. Either the device callback (through mix) or a
 * player's advanceTo takes frames from the cursor up to the stop frame. A new start bumps the
 * generation, so offers from an older play are refused. Each Voice has its own mutex; mix holds
 * AudioOut's mutex while it locks each voice, so the lock order is AudioOut first, then Voice.
 */
#include "toolkit/media/audio_out.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace tk::media {

namespace {

// Has the variadic signature ALSA's error handler takes, and drops every message.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The sound libraries' own complaints (ALSA prints a page of them on a
// machine without a sound card) stay off the terminal: a device that cannot
// be opened only means that the players play silently on the clock.
void quietSoundLibraries() {
  // Makes the setup run once; later calls return at once.
  static bool done = false;
  if (done) return;
  done = true;
  // The desktop's sound server first, then the sound card itself; a
  // driver named in SDL_AUDIODRIVER takes precedence.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire,alsa,jack,sndio,dsp", SDL_HINT_DEFAULT);
  // ALSA's error handler is set in the copy of the library SDL will use,
  // when the library is there at all; the handle stays open for the run.
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  auto set = reinterpret_cast<int (*)(Handler)>(::dlsym(alsa, "snd_lib_error_set_handler"));
  if (set) set(ignoreAlsaError);
}

}  // namespace

// The count is raised under the lock and waiters are woken after it is released.
void Signal::notify() {
  {
    std::lock_guard l(m_);
    ++count_;
  }
  cv_.notify_all();
}

uint64_t Signal::count() const {
  std::lock_guard l(m_);
  return count_;
}

// A caller that read `seen` before checking its condition cannot miss a notify that comes in
// between, because any notify changes the count.
void Signal::wait(uint64_t seen, int ms) {
  std::unique_lock l(m_);
  cv_.wait_for(l, std::chrono::milliseconds(ms), [&] { return count_ != seen; });
}

// Capacity is at least one frame, so the modulo arithmetic never divides by zero; the default of
// 88200 frames holds two seconds.
Voice::Voice(int64_t capacityFrames)
    : ring_(size_t(std::max<int64_t>(capacityFrames, 1)) * kChannels), capacity_(std::max<int64_t>(capacityFrames, 1)) {}

// The emptied buffer is placed at the new cursor, so the next offer is measured from there.
void Voice::start(uint64_t generation, int64_t cursor, int64_t stopFrame) {
  std::lock_guard l(m_);
  generation_ = generation;
  cursor_ = cursor;
  stop_ = stopFrame;
  head_ = 0;
  count_ = 0;
  bufStart_ = cursor;
  inputDone_ = false;
  active_ = true;
  if (signal_) signal_->notify();
}

void Voice::setActive(bool a) {
  std::lock_guard l(m_);
  active_ = a;
}

bool Voice::active() const {
  std::lock_guard l(m_);
  return active_;
}

void Voice::resync(int64_t cursor) {
  std::lock_guard l(m_);
  cursor_ = cursor;
  dropBefore(cursor_);
  if (signal_) signal_->notify();
}

void Voice::shutdown() {
  std::lock_guard l(m_);
  shutdown_ = true;
  active_ = false;
  if (signal_) signal_->notify();
}

// Example: bufStart_ 1000, count_ 500, frame 1200 gives n = 200, so head_ moves 200, bufStart_
// becomes 1200 and count_ becomes 300. A frame at or before bufStart_ drops nothing.
void Voice::dropBefore(int64_t frame) {
  if (count_ == 0) return;
  int64_t n = std::min(frame - bufStart_, count_);
  if (n <= 0) return;
  head_ = (head_ + n) % capacity_;
  bufStart_ += n;
  count_ -= n;
}

int64_t Voice::offer(uint64_t generation, int64_t first, const int16_t* samples, int64_t n) {
  std::lock_guard l(m_);
  if (generation != generation_ || shutdown_) return -1;
  const int64_t total = n;
  if (first >= stop_) return total;
  n = std::min(n, stop_ - first);
  if (count_ == 0) {
    head_ = 0;
    bufStart_ = cursor_;
  }
  int64_t done = 0;
  int64_t end = bufEnd();
  // Data lying entirely before bufEnd() counts as done, so the producer moves past it.
  if (first + n <= end) return total;  // already buffered, or already taken
  if (first < end) {
    done = end - first;
    first = end;
  }
  // A gap before the data (the stream starts late) is silence.
  while (first > bufEnd() && count_ < capacity_) {
    // Each run stops at the ring's end so one memset or memcpy stays contiguous. Example: capacity
    // 100, head 90, count 5 gives at = 95 and a run of at most 5.
    int64_t at = (head_ + count_) % capacity_;
    int64_t run = std::min({first - bufEnd(), capacity_ - count_, capacity_ - at});
    std::memset(ring_.data() + at * kChannels, 0, size_t(run * kChannels) * sizeof(int16_t));
    count_ += run;
  }
  // If there is no room for the whole gap, only the overlap counts as done, and the producer
  // offers the same frames again once it is woken.
  if (first > bufEnd()) return done;
  while (done < n && count_ < capacity_) {
    int64_t at = (head_ + count_) % capacity_;
    int64_t run = std::min({n - done, capacity_ - count_, capacity_ - at});
    std::memcpy(ring_.data() + at * kChannels, samples + done * kChannels, size_t(run * kChannels) * sizeof(int16_t));
    count_ += run;
    done += run;
  }
  // A full copy reports the original count, which includes frames trimmed at the stop frame; a
  // partial copy reports only what was taken.
  return done == n ? total : done;
}

void Voice::setSignal(std::shared_ptr<Signal> s) {
  std::lock_guard l(m_);
  signal_ = std::move(s);
}

void Voice::finishInput(uint64_t generation) {
  std::lock_guard l(m_);
  if (generation != generation_) return;
  inputDone_ = true;
}

// Called with m_ held. Frames outside the buffered range add nothing to acc, so they sound as
// silence and are not counted in heard_, yet the cursor still moves on by n.
void Voice::take(int64_t n, int32_t* acc) {
  int64_t from = cursor_, to = cursor_ + n;
  int64_t lo = std::max(from, bufStart_), hi = std::min(to, bufEnd());
  for (int64_t f = lo; f < hi; ++f) {
    const int16_t* s = ring_.data() + ((head_ + (f - bufStart_)) % capacity_) * kChannels;
    for (int c = 0; c < kChannels; ++c) {
      int v = s[c];
      peak_ = std::max(peak_, std::abs(v));
      if (acc) acc[(f - from) * kChannels + c] += v;
    }
  }
  if (hi > lo) heard_ += hi - lo;
  cursor_ = to;
  dropBefore(cursor_);
  // The producer is woken once a quarter of the buffer is free, so that it
  // refills in a few large steps rather than after every callback.
  if (signal_ && (capacity_ - count_) * 4 >= capacity_) signal_->notify();
}

void Voice::mixInto(int32_t* acc, int frames) {
  std::lock_guard l(m_);
  if (!active_ || shutdown_) return;
  // Example: stop 1000, cursor 900, frames 1024 gives n = 100; the rest of acc stays untouched for
  // this voice.
  int64_t n = std::clamp<int64_t>(stop_ - cursor_, 0, frames);
  if (n > 0) take(n, acc);
}

bool Voice::advanceTo(int64_t frame, bool waitForData) {
  std::lock_guard l(m_);
  if (!active_ || shutdown_) return true;
  int64_t target = std::min(frame, stop_);
  if (cursor_ >= target) return true;
  // While input may still come, the cursor stops at the end of the buffered data. Once input is
  // done, or when not waiting, the missing frames are skipped as silence.
  if (waitForData && !inputDone_) {
    int64_t avail = count_ > 0 ? bufEnd() : cursor_;
    if (avail <= cursor_) return false;
    if (avail < target) {
      take(avail - cursor_, nullptr);
      return false;
    }
  }
  take(target - cursor_, nullptr);
  return true;
}

int64_t Voice::cursor() const {
  std::lock_guard l(m_);
  return cursor_;
}

int64_t Voice::heardFrames() const {
  std::lock_guard l(m_);
  return heard_;
}

int Voice::peak() const {
  std::lock_guard l(m_);
  return peak_;
}

void mixVoices(const std::vector<std::shared_ptr<Voice>>& voices, std::vector<int32_t>& acc, int16_t* out,
               int frames) {
  // Voices are summed in 32 bits and then clamped, so two voices at 30000 give 32767.
  acc.assign(size_t(frames) * kChannels, 0);
  for (auto& v : voices) v->mixInto(acc.data(), frames);
  for (size_t i = 0; i < acc.size(); ++i) out[i] = int16_t(std::clamp(acc[i], -32768, 32767));
}

AudioOut::AudioOut(Sink sink) : sink_(sink) {}

namespace {
void audioCallback(void* user, Uint8* stream, int len) {
  auto* out = static_cast<AudioOut*>(user);
  // Example: 4096 bytes of stereo 16-bit samples are 1024 frames.
  out->mix(reinterpret_cast<int16_t*>(stream), len / int(kChannels * sizeof(int16_t)));
}
}  // namespace

void AudioOut::prepare() {
  {
    std::lock_guard l(m_);
    // The device is tried only once, so a failed open is not retried by later players.
    if (sink_ != Sink::Device || triedDevice_) return;
    triedDevice_ = true;
  }
  openDevice();
}

void AudioOut::openDevice() {
  if (device_ != 0) return;
  quietSoundLibraries();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{}, have{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = kChannels;
  want.samples = 1024;
  want.callback = audioCallback;
  want.userdata = this;
  // With no allowed changes, SDL converts to the requested format, so `have` is not consulted.
  SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (dev == 0) {
    // Undoes the subsystem init so that init and quit calls stay paired.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  device_ = dev;
  // The device opens paused; unpausing it starts the callbacks.
  SDL_PauseAudioDevice(dev, 0);
}

void AudioOut::closeDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Voice> AudioOut::addVoice() {
  auto v = std::make_shared<Voice>();
  std::lock_guard l(m_);
  voices_.push_back(v);
  return v;
}

void AudioOut::removeVoice(const std::shared_ptr<Voice>& v) {
  if (!v) return;
  // Shutting the voice down before taking m_ stops any further feeding and wakes its producer, and
  // the two locks are never held together here.
  v->shutdown();
  std::lock_guard l(m_);
  std::erase(voices_, v);
}

void AudioOut::mix(int16_t* out, int frames) {
  std::lock_guard l(m_);
  // acc_ is reused across callbacks and is guarded by m_ along with the voice list.
  mixVoices(voices_, acc_, out, frames);
}

size_t AudioOut::voiceCount() const {
  std::lock_guard l(m_);
  return voices_.size();
}

// Closes the device whose callback holds this object as userdata.
AudioOut::~AudioOut() { closeDevice(); }

}  // namespace tk::media
