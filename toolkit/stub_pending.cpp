// Temporary stand-ins until the media player lands. Removed when it does.
#include "toolkit/errors.h"
#include "toolkit/media.h"

namespace tk {

struct MediaPlayer::Impl {};
MediaPlayer::MediaPlayer(Form* o, std::string n) : Component(o, std::move(n)) {}
MediaPlayer::~MediaPlayer() = default;
// Opening always fails, with MediaDeviceError naming fileName, so the player never becomes open.
void MediaPlayer::open() { throw MediaDeviceError(fileName, "not available"); }
void MediaPlayer::close() {}
// Playing, pausing and length() raise NoDeviceOpen. close, stop, setPosition and setDisplay do
// nothing, position() reads 0, and mode() reads NotOpen.
void MediaPlayer::play() { throw NoDeviceOpen(); }
void MediaPlayer::play(int64_t, int64_t) { throw NoDeviceOpen(); }
void MediaPlayer::pause() { throw NoDeviceOpen(); }
void MediaPlayer::stop() {}
int64_t MediaPlayer::position() const { return 0; }
void MediaPlayer::setPosition(int64_t) {}
int64_t MediaPlayer::length() const { throw NoDeviceOpen(); }
MediaMode MediaPlayer::mode() const { return MediaMode::NotOpen; }
bool MediaPlayer::isOpen() const { return false; }
void MediaPlayer::setDisplay(Panel*) {}

}  // namespace tk
