// The media player: a stored description's media component on the message loop.
#include "toolkit/media.h"

#include "toolkit/application.h"
#include "toolkit/kind.h"
#include "toolkit/controls.h"
#include "toolkit/errors.h"
#include "toolkit/files.h"
#include "toolkit/media/audio_out.h"
#include "toolkit/media/decoding.h"
#include "toolkit/media/transport.h"
#include "toolkit/timer.h"

#include <algorithm>

namespace tk {

namespace {
constexpr const char* kNoFileName = "No file name was given.";
// How long the message loop may wait for the decoder to catch up with the
// virtual clock, in rounds without any progress, before it goes on without.
constexpr int kPatienceRounds = 100;
constexpr int kRoundMs = 20;
// The longest gap between ticks while playing: the sound sink that follows
// the clock is fed at least this often.
constexpr int kMaxTickMs = 200;
}  // namespace

// A player's state lives on the message loop: the transport (mode and
// position on the application's clock) decides; the decoder's thread and the
// sound output follow it. Every change of the transport restarts or stops
// the feed; a tick advances the pictures and the clock-driven sound.
struct MediaPlayer::Impl {
  MediaPlayer& self;
  media::Transport transport;
  std::unique_ptr<media::Decoding> decoder;
  std::shared_ptr<media::Voice> voice;
  std::unique_ptr<Timer> timer;
  Weak<Panel> display;
  Size pictureSize;         // of the current feed's pictures
  uint64_t generation = 0;
  bool feeding = false;     // the decoder and the voice follow the current play
  int64_t picturesShown = 0;

  explicit Impl(MediaPlayer& s) : self(s) {}

  static uint64_t now() { return app().now(); }
  bool open() const { return transport.isOpen(); }

  // The display's size, but no larger than the video's own: the display
  // stretches what is smaller as it paints, so a video shown doubled keeps
  // its pictures a quarter of the size.
  Size wantedPictures() const {
    if (!decoder || !decoder->info().video) return {};
    Panel* p = display.get();
    if (!p) return {};
    Size own{decoder->info().width, decoder->info().height};
    if (p->width() <= 0 || p->height() <= 0) return own;
    if (own.width <= 0 || own.height <= 0) return {p->width(), p->height()};
    return {std::min(p->width(), own.width), std::min(p->height(), own.height)};
  }

  // Brings the sound and the pictures up to the clock. With the exact sink
  // (headless), waits for the decoder so that what is taken at each step of
  // the virtual clock does not depend on the speed of the machine.
  void catchUp() {
    if (!decoder || !feeding) return;
    int64_t pos = transport.position(now());
    media::AudioOut& out = app().backend().audio();
    bool exact = out.exact();
    bool clockSink = voice && !out.hasDevice();
    bool pictures = pictureSize.width > 0;
    for (int idle = 0;;) {
      uint64_t seen = decoder->progress();
      bool soundReady = clockSink ? voice->advanceTo(media::frameAt(pos), exact) : true;
      bool picturesReady = true;
      if (pictures) {
        if (auto pic = decoder->takePicture(pos)) show(std::move(pic));
        picturesReady = decoder->picturesReady(pos);
      }
      if (!exact || (soundReady && picturesReady)) break;
      decoder->waitForProgress(seen, kRoundMs);
      if (decoder->progress() == seen && ++idle >= kPatienceRounds) break;
    }
  }

  void show(std::shared_ptr<const Bitmap> pic) {
    if (Panel* p = display.get()) {
      p->setVideoFrame(std::move(pic));
      ++picturesShown;
    }
  }

  // The transport has started (or moved) a play: the decoder and the voice
  // start again from its position.
  void restartFeed() {
    ++generation;
    int64_t pos = transport.position(now());
    int64_t stop = transport.stopAt();
    bool playing = transport.mode(now()) == MediaMode::Playing;
    if (voice) {
      voice->start(generation, media::frameAt(pos), media::frameAt(stop));
      voice->setActive(playing);
    }
    pictureSize = wantedPictures();
    decoder->start(generation, pos, stop, voice, pictureSize);
    feeding = true;
    schedule();
  }

  // Silences the player at once and idles the decoder.
  void haltFeed() {
    ++generation;
    if (voice) voice->setActive(false);
    if (decoder) decoder->halt(generation);
    feeding = false;
    schedule();
  }

  void schedule() {
    if (!timer) return;
    uint64_t t = now();
    if (transport.mode(t) != MediaMode::Playing) {
      timer->setEnabled(false);
      return;
    }
    int64_t wait = kMaxTickMs;
    if (auto due = transport.endDue()) wait = std::min<int64_t>(wait, int64_t(*due - std::min(*due, t)));
    if (pictureSize.width > 0) {
      int64_t pos = transport.position(t);
      auto next = decoder->nextPictureAt();
      // Not decoded yet (only when the decoder falls behind a real clock):
      // look again soon.
      wait = std::min<int64_t>(wait, next ? std::max<int64_t>(*next - pos, 0) : 10);
    }
    timer->setInterval(int(std::max<int64_t>(wait, 1)));
    timer->setEnabled(true);
  }

  void tick() {
    catchUp();
    if (transport.mode(now()) != MediaMode::Playing && feeding) {
      // The play reached its stop point: the voice ends by itself at its stop
      // frame, so nothing is cut short; the decoder has finished.
      feeding = false;
    }
    schedule();
  }

  void close() {
    if (!open()) return;
    ++generation;
    decoder.reset();
    app().backend().audio().removeVoice(voice);
    voice.reset();
    timer.reset();
    transport.close();
    feeding = false;
    pictureSize = {};
    if (Panel* p = display.get(); p && p->hasVideoFrame()) p->setVideoFrame(nullptr);
  }
};

MediaPlayer::MediaPlayer(Form* owner, std::string name)
    : Component(owner, std::move(name)), impl_(std::make_unique<Impl>(*this)) {
  // The decoder's libraries load meanwhile, so that an open soon after (the
  // intro's video) finds them ready.
  media::preloadDecoding();
}

MediaPlayer::~MediaPlayer() { impl_->close(); }

void MediaPlayer::open() {
  impl_->close();
  if (fileName.empty()) throw MediaDeviceError(fileName, kNoFileName);
  std::string reason;
  auto decoder = media::openDecoder(hostPath(fileName), reason);
  if (!decoder) throw MediaDeviceError(fileName, reason);
  Impl& m = *impl_;
  media::AudioOut& out = app().backend().audio();
  out.prepare();
  m.decoder = std::move(decoder);
  if (m.decoder->info().audio) m.voice = out.addVoice();
  m.timer = std::make_unique<Timer>(owner());
  m.timer->setEnabled(false);
  m.timer->onTimer = [&m](Component*) { m.tick(); };
  m.transport.open(m.decoder->info().length);
}

void MediaPlayer::close() { impl_->close(); }

void MediaPlayer::play() {
  Impl& m = *impl_;
  if (!m.open()) throw NoDeviceOpen();
  m.catchUp();
  uint64_t t = Impl::now();
  // Already playing to the end: nothing changes, and the sound goes on
  // without a break.
  if (m.transport.mode(t) == MediaMode::Playing && m.transport.stopAt() == m.transport.length() && m.feeding) return;
  m.transport.play(t);
  m.restartFeed();
}

void MediaPlayer::play(int64_t from, int64_t to) {
  Impl& m = *impl_;
  if (!m.open()) throw NoDeviceOpen();
  m.catchUp();
  // Positions the media does not have are refused without a word, as the
  // device refuses them; the player stays as it was.
  if (!m.transport.play(from, to, Impl::now())) return;
  m.restartFeed();
}

void MediaPlayer::pause() {
  Impl& m = *impl_;
  if (!m.open()) throw NoDeviceOpen();
  m.catchUp();
  uint64_t t = Impl::now();
  MediaMode before = m.transport.mode(t);
  m.transport.pause(t);
  MediaMode after = m.transport.mode(t);
  if (before == MediaMode::Playing && after == MediaMode::Paused) {
    if (m.voice) {
      m.voice->setActive(false);
      m.voice->resync(media::frameAt(m.transport.position(t)));
    }
    m.schedule();
  } else if (before == MediaMode::Paused && after != MediaMode::Paused) {
    if (!m.feeding) {
      m.restartFeed();
    } else {
      if (m.voice) {
        m.voice->resync(media::frameAt(m.transport.position(t)));
        m.voice->setActive(after == MediaMode::Playing);
      }
      m.schedule();
    }
  }
}

void MediaPlayer::stop() {
  Impl& m = *impl_;
  if (!m.open()) return;
  m.catchUp();
  m.transport.stop(Impl::now());
  m.haltFeed();
}

int64_t MediaPlayer::position() const {
  if (!impl_->open()) return 0;
  return impl_->transport.position(Impl::now());
}

void MediaPlayer::setPosition(int64_t ms) {
  Impl& m = *impl_;
  if (!m.open()) return;
  m.catchUp();
  uint64_t t = Impl::now();
  m.transport.setPosition(ms, t);
  if (m.transport.mode(t) == MediaMode::Playing) m.restartFeed();
  else m.haltFeed();
}

int64_t MediaPlayer::length() const {
  if (!impl_->open()) throw NoDeviceOpen();
  return impl_->transport.length();
}

MediaMode MediaPlayer::mode() const {
  if (!impl_->open()) return MediaMode::NotOpen;
  return impl_->transport.mode(Impl::now());
}

bool MediaPlayer::isOpen() const { return impl_->open(); }

void MediaPlayer::setDisplay(Panel* p) {
  Impl& m = *impl_;
  m.display = p;
  if (m.open() && m.feeding && m.wantedPictures() != m.pictureSize) {
    m.catchUp();
    m.restartFeed();
  }
}

Panel* MediaPlayer::display() const { return impl_->display.get(); }

int64_t MediaPlayer::picturesShown() const {
  impl_->catchUp();
  return impl_->picturesShown;
}

// The sink that follows the clock takes the sound up to the clock's time
// before it is counted.
int64_t MediaPlayer::soundPlayed() const {
  impl_->catchUp();
  return impl_->voice ? impl_->voice->heardFrames() : 0;
}

int MediaPlayer::soundPeak() const {
  impl_->catchUp();
  return impl_->voice ? impl_->voice->peak() : 0;
}

bool MediaPlayer::hasVideo() const { return impl_->decoder && impl_->decoder->info().video; }

bool MediaPlayer::hasSound() const { return impl_->decoder && impl_->decoder->info().audio; }

void MediaPlayer::registerKind() {
  Kind<MediaPlayer>("media", "component").property("filename", [](MediaPlayer& m, const StoredValue& v) {
    m.fileName = v.raw();
  });
}

}  // namespace tk
