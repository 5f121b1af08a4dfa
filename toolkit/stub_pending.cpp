// Temporary stand-ins until the text engine, picture loading and media player
// land. Removed when they do.
#include <SDL2/SDL_image.h>

#include "toolkit/errors.h"
#include "toolkit/files.h"
#include "toolkit/media.h"
#include "toolkit/picture.h"
#include "toolkit/strings.h"
#include "toolkit/text.h"

namespace tk {

struct TextEngine::Impl {};
TextEngine::TextEngine() : impl_(nullptr) {}
TextEngine::~TextEngine() = default;
TextEngine& TextEngine::instance() { static TextEngine t; return t; }
bool TextEngine::addFontFile(std::string_view) { return false; }
bool TextEngine::removeFontFile(std::string_view) { return false; }
int TextEngine::textWidth(const Font& f, std::string_view b) {
  int n = 0;
  for (char c : b) if (c != '\r' && c != '\n') ++n;
  return n * (f.height / 2 + 1);
}
int TextEngine::lineHeight(const Font& f) { return f.height + 3; }
void TextEngine::drawText(Bitmap& dst, const Rect& clip, int x, int y, const Font& f, std::string_view b) {
  int w = f.height / 2 + 1;
  for (char c : b) {
    if (c != ' ') dst.fill({x + 1, y + 2, w - 2, f.height - 2}, f.color, clip);
    x += w;
  }
}
int TextEngine::textWidthUtf8(const Font& f, std::string_view u) { return textWidth(f, u); }
void TextEngine::drawTextUtf8(Bitmap& d, const Rect& c, int x, int y, const Font& f, std::string_view u) { drawText(d, c, x, y, f, u); }

std::string cp1256ToUtf8(std::string_view b) { return std::string(b); }
std::string cp1252ToUtf8(std::string_view b) { return std::string(b); }
std::string utf8ToCp1256(std::string_view u) { return std::string(u); }
std::string utf8ToCp1252(std::string_view u) { return std::string(u); }
std::u32string utf8ToUtf32(std::string_view u) { return std::u32string(u.begin(), u.end()); }

static PicturePtr load(const std::string& path, std::string_view name) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) throw FileOpenError(name, "The picture cannot be read.");
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_XRGB8888, 0);
  SDL_FreeSurface(s);
  if (!c) throw FileOpenError(name, "The picture cannot be read.");
  auto b = std::make_shared<Bitmap>(c->w, c->h);
  for (int y = 0; y < c->h; ++y)
    for (int x = 0; x < c->w; ++x)
      b->row(y)[x] = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(c->pixels) + y * c->pitch)[x] & 0xFFFFFF;
  SDL_FreeSurface(c);
  return b;
}
PicturePtr loadPictureFile(std::string_view name) { return load(hostPath(name), name); }
PicturePtr loadStoredPicture(const std::string& p) { return load(p, p); }
bool savePng(const Bitmap& bmp, const std::string& path) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bmp.pixels().data()), bmp.width(),
                                                       bmp.height(), 32, bmp.width() * 4, SDL_PIXELFORMAT_XRGB8888);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

struct MediaPlayer::Impl {};
MediaPlayer::MediaPlayer(Form* o, std::string n) : Component(o, std::move(n)) {}
MediaPlayer::~MediaPlayer() = default;
void MediaPlayer::open() { throw MediaDeviceError(fileName, "not available"); }
void MediaPlayer::close() {}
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
