#pragma once
// Decoding of sound and video files with FFmpeg's libraries. A Decoder is
// opened and checked on the caller's thread (so a file that cannot be played
// fails at once, with a reason); after that a thread of its own decodes each
// play: the sound into the player's Voice and the pictures, scaled to the
// display, into a short queue that the player takes from on the message loop.

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "toolkit/bitmap.h"
#include "toolkit/geometry.h"
#include "toolkit/media/audio_out.h"

namespace tk::media {

struct MediaInfo {
  // The player's length: where the last sound or picture ends (ms).
  int64_t length = 0;
  bool audio = false;
  bool video = false;
  // The video's own picture size.
  int width = 0;
  int height = 0;
  std::string audioCodec, videoCodec;
};

class Decoder {
 public:
  // Opens hostPath, finds its streams, checks that each decodes, and reads the
  // whole file once to find where the media really ends (a truncated file
  // is as long as what it holds). Null, with `reason` set, when the file
  // cannot be played.
  static std::unique_ptr<Decoder> open(const std::string& hostPath, std::string& reason);
  ~Decoder();
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  const MediaInfo& info() const { return info_; }

  // A play from `from` to `to` (ms): the sound goes to voice (none when
  // null), the pictures are scaled to `pictures` (none when empty). Replaces
  // whatever the thread was doing.
  void start(uint64_t generation, int64_t from, int64_t to, std::shared_ptr<Voice> voice, Size pictures);
  // Stops the thread's work on the current play.
  void halt(uint64_t generation);

  // The newest picture due at `position`, taking it and every older one from
  // the queue; null when none is due.
  std::shared_ptr<const Bitmap> takePicture(int64_t position);
  // When the next queued picture is due (ms), if one is queued.
  std::optional<int64_t> nextPictureAt() const;
  // Whether the queue shows what is due at `position`: a later picture is
  // queued, or the play has no more pictures to come.
  bool picturesReady(int64_t position) const;
  // The current play has produced everything it will.
  bool finished() const;
  // Pictures decoded and queued so far (all plays).
  int64_t picturesMade() const { return picturesMade_; }
  // A count that goes up whenever the thread makes progress; waits (real
  // time, bounded) until it differs from `seen`.
  uint64_t progress() const;
  void waitForProgress(uint64_t seen, int milliseconds);

 private:
  struct Ctx;
  struct Play;
  struct Command {
    uint64_t generation = 0;
    bool play = false;
    int64_t from = 0, to = 0;
    std::shared_ptr<Voice> voice;
    Size pictures;
  };
  struct Picture {
    int64_t pts;
    std::shared_ptr<const Bitmap> bitmap;
  };
  explicit Decoder(std::unique_ptr<Ctx> ctx);
  void run();
  // One play on the decoder's thread (decoder.cpp).
  class Play;
  void produce(const Command& c);
  bool current(uint64_t generation) const { return cmdGen_.load() == generation && !quit_.load(); }
  // Room in the picture queue for this play; -1 when the play is over.
  int pictureRoom(uint64_t generation) const;
  void queuePicture(uint64_t generation, int64_t pts, std::shared_ptr<const Bitmap> b);
  void endPictures(uint64_t generation);

  std::unique_ptr<Ctx> ctx_;
  MediaInfo info_;
  // The thread waits on wake_ (commands, room made by the consumers); the
  // message loop waits on progress_.
  std::shared_ptr<Signal> wake_ = std::make_shared<Signal>();
  Signal progress_;

  std::mutex cm_;
  Command cmd_;
  std::atomic<uint64_t> cmdGen_{0};
  std::atomic<bool> quit_{false};
  std::atomic<uint64_t> finishedGen_{0};

  mutable std::mutex qm_;
  std::deque<Picture> queue_;
  uint64_t queueGen_ = 0;
  bool picturesDone_ = false;
  std::atomic<int64_t> picturesMade_{0};

  std::thread thread_;
};

}  // namespace tk::media
