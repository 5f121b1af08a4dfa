#pragma once
// A media player component: plays a sound file or a video (drawn into a
// panel). Positions and the length are in milliseconds.

#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/component.h"

namespace tk {

class Panel;

enum class MediaMode { NotOpen, Stopped, Playing, Paused };

class MediaPlayer : public Component {
 public:
  explicit MediaPlayer(Form* owner, std::string name = {});
  ~MediaPlayer() override;

  // A program file name ("data1\music.wav"); kept through close and open.
  std::string fileName;
  // The stored descriptions' kind "media".
  static void registerKind();
  // Opens the file; raises MediaDeviceError when it is missing or cannot be played.
  void open();
  // Stops at once; does nothing when not open.
  void close();
  // From the current position (from the start when at the end); raises
  // NoDeviceOpen when not open.
  void play();
  // Plays from `from` to `to` (positions); raises NoDeviceOpen when not open.
  void play(int64_t from, int64_t to);
  // Pauses a playing player and resumes a paused one; raises NoDeviceOpen.
  void pause();
  // Stops where it is (no rewind); does nothing when not open.
  void stop();
  // No effect on a file.
  void eject() {}
  // 0 when not open.
  int64_t position() const;
  void setPosition(int64_t ms);
  // Raises NoDeviceOpen when not open.
  int64_t length() const;
  MediaMode mode() const;
  bool isOpen() const;
  // The panel in which video frames are drawn, scaled to the panel; set
  // before or after open. Closing the player clears the panel's picture.
  void setDisplay(Panel* p);
  Panel* display() const;

  // What the player has put out, for the test driver and the benchmarks:
  // pictures drawn into the display, sound frames (at 44.1 kHz) taken by
  // the output, and the loudest sample taken (0 to 32767). Kept until the
  // player is closed.
  int64_t picturesShown() const;
  int64_t soundPlayed() const;
  int soundPeak() const;
  // The open file's streams.
  bool hasVideo() const;
  bool hasSound() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace tk
