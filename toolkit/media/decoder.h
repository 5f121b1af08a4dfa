#pragma once
// Decoding of sound and video files with FFmpeg's libraries, built into the
// decoding module (toolkit/media/decoding.h). A Decoder is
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
#include "toolkit/media/decoding.h"

namespace tk::media {

class Decoder final : public Decoding {
 public:
  // Opens hostPath, finds its streams, checks that each decodes, and reads the
  // whole file once to find where the media really ends (a truncated file
  // is as long as what it holds). Null, with `reason` set, when the file
  // cannot be played.
  static std::unique_ptr<Decoder> open(const std::string& hostPath, std::string& reason);
  ~Decoder() override;
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // The player's side, as toolkit/media/decoding.h describes it.
  const MediaInfo& info() const override { return info_; }
  void start(uint64_t generation, int64_t from, int64_t to, std::shared_ptr<Voice> voice, Size pictures) override;
  void halt(uint64_t generation) override;
  std::shared_ptr<const Bitmap> takePicture(int64_t position) override;
  std::optional<int64_t> nextPictureAt() const override;
  bool picturesReady(int64_t position) const override;
  bool finished() const override;
  int64_t picturesMade() const override { return picturesMade_; }
  uint64_t progress() const override;
  void waitForProgress(uint64_t seen, int milliseconds) override;

 private:
  struct Ctx;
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
