#pragma once
// What a media player asks of its decoder, and where the decoder comes from.
// FFmpeg's libraries are many and slow to map and bind, and the first screen
// does not need them: the decoder (toolkit/media/decoder.h) is built as a
// module of its own, libtk_decode.so beside the programs, that a worker
// thread starts loading as soon as the first player is made. Opening a
// file waits for it only if it is not loaded yet.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/bitmap.h"
#include "toolkit/geometry.h"

namespace tk::media {

class Voice;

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

class Decoding {
 public:
  virtual ~Decoding() = default;
  virtual const MediaInfo& info() const = 0;

  // A play from `from` to `to` (ms): the sound goes to voice (none when
  // null), the pictures are scaled to `pictures` (none when empty). Replaces
  // whatever the decoder was doing.
  virtual void start(uint64_t generation, int64_t from, int64_t to, std::shared_ptr<Voice> voice,
                     Size pictures) = 0;
  // Stops the work on the current play.
  virtual void halt(uint64_t generation) = 0;

  // The newest picture due at `position`, taking it and every older one from
  // the queue; null when none is due.
  virtual std::shared_ptr<const Bitmap> takePicture(int64_t position) = 0;
  // When the next queued picture is due (ms), if one is queued.
  virtual std::optional<int64_t> nextPictureAt() const = 0;
  // Whether the queue shows what is due at `position`: a later picture is
  // queued, or the play has no more pictures to come.
  virtual bool picturesReady(int64_t position) const = 0;
  // The current play has produced everything it will.
  virtual bool finished() const = 0;
  // Pictures decoded and queued so far (all plays).
  virtual int64_t picturesMade() const = 0;
  // A count that goes up whenever the decoder makes progress; waits (real
  // time, bounded) until it differs from `seen`.
  virtual uint64_t progress() const = 0;
  virtual void waitForProgress(uint64_t seen, int milliseconds) = 0;
};

// Starts loading the decoding module on a worker thread (once).
void preloadDecoding();
// Opens hostPath, finds its streams, checks that each decodes, and reads the
// whole file once to find where the media really ends. Null, with `reason`
// set, when the file cannot be played or the module cannot be loaded.
std::unique_ptr<Decoding> openDecoder(const std::string& hostPath, std::string& reason);

// The module's one entry, looked up by this name.
using OpenDecoderFn = Decoding* (*)(const std::string& hostPath, std::string& reason);
inline constexpr const char* kOpenDecoderSymbol = "tk_media_open_decoder";

}  // namespace tk::media
