// Pictures from files: Windows bitmaps (every depth, RLE4 and RLE8) and JPEG,
// decoded by SDL_image into our 0x00RRGGBB bitmaps.

#include "toolkit/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "toolkit/errors.h"
#include "toolkit/files.h"

namespace tk {

namespace {

// The reason given for a file that opens but does not decode as a picture.
constexpr std::string_view kNotAPicture = "Bitmap image is not valid.";

struct RWCloser {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

bool readAll(const std::string& path, std::string& out, int& err) {
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    err = errno ? errno : ENOENT;
    return false;
  }
  out.clear();
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  bool failed = std::ferror(f) != 0;
  err = failed ? (errno ? errno : EIO) : 0;
  std::fclose(f);
  return !failed;
}

// Decodes a BMP or JPEG file held in memory; only those two kinds are
// pictures here, whatever else the decoder library could read.
SurfacePtr decode(const std::string& data) {
  std::unique_ptr<SDL_RWops, RWCloser> rw(SDL_RWFromConstMem(data.data(), int(data.size())));
  if (!rw) return nullptr;
  const char* type = nullptr;
  if (IMG_isBMP(rw.get())) {
    type = "BMP";
  } else if (IMG_isJPG(rw.get())) {
    type = "JPG";
  } else {
    return nullptr;
  }
  SurfacePtr s(IMG_LoadTyped_RW(rw.get(), 0, type));
  if (!s || s->w <= 0 || s->h <= 0) return nullptr;
  return s;
}

// 16-bit pixels are expanded channel by channel (SDL_GetRGB replicates the
// high bits, so 5 and 6 bits of ones become 255); the surface converter's
// fast path for 5-6-5 rounds green down.
std::shared_ptr<Bitmap> fromSixteenBits(SDL_Surface* s) {
  auto bmp = std::make_shared<Bitmap>(s->w, s->h, Bitmap::Unfilled{});
  for (int y = 0; y < s->h; ++y) {
    const auto* src = reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>(s->pixels) + ptrdiff_t(y) * s->pitch);
    uint32_t* dst = bmp->row(y);
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b;
      SDL_GetRGB(src[x], s->format, &r, &g, &b);
      dst[x] = Color{r, g, b}.pixel();
    }
  }
  return bmp;
}

std::shared_ptr<Bitmap> toBitmap(SDL_Surface* surface) {
  if (surface->format->BytesPerPixel == 2) {
    SDL_LockSurface(surface);
    auto bmp = fromSixteenBits(surface);
    SDL_UnlockSurface(surface);
    return bmp;
  }
  // Converted straight into the bitmap's pixels, as a plain copy (no
  // blending, no colour key); the unused top byte is cleared after.
  auto bmp = std::make_shared<Bitmap>(surface->w, surface->h, Bitmap::Unfilled{});
  SurfacePtr dst(SDL_CreateRGBSurfaceWithFormatFrom(bmp->row(0), bmp->width(), bmp->height(), 32,
                                                    bmp->stride() * 4, SDL_PIXELFORMAT_RGB888));
  if (!dst) return nullptr;
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  SDL_SetColorKey(surface, SDL_FALSE, 0);
  if (SDL_BlitSurface(surface, nullptr, dst.get(), nullptr) != 0) return nullptr;
  for (int y = 0; y < bmp->height(); ++y) {
    uint32_t* row = bmp->row(y);
    for (int x = 0; x < bmp->width(); ++x) row[x] &= 0x00FFFFFFu;
  }
  return bmp;
}

// Loads the file at path; errors name the file as the caller knows it.
PicturePtr load(const std::string& path, std::string_view shownName) {
  std::string data;
  int err = 0;
  if (!readAll(path, data, err)) throw FileOpenError(shownName, systemReason(err));
  SurfacePtr surface = decode(data);
  if (!surface) throw FileOpenError(shownName, kNotAPicture);
  std::shared_ptr<Bitmap> bmp = toBitmap(surface.get());
  if (!bmp) throw FileOpenError(shownName, kNotAPicture);
  return bmp;
}

}  // namespace

PicturePtr loadPictureFile(std::string_view name) { return load(hostPath(name), name); }

PicturePtr loadStoredPicture(const std::string& hostPath) {
  static std::mutex mutex;
  static std::unordered_map<std::string, PicturePtr> cache;
  {
    std::lock_guard lock(mutex);
    auto it = cache.find(hostPath);
    if (it != cache.end()) return it->second;
  }
  PicturePtr pic = load(hostPath, hostPath);
  std::lock_guard lock(mutex);
  return cache.emplace(hostPath, std::move(pic)).first->second;
}

bool savePng(const Bitmap& bmp, const std::string& hostPath) {
  if (bmp.empty()) return false;
  // The surface only reads the pixels while it is written out.
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bmp.data()), bmp.width(),
                                                  bmp.height(), 32, bmp.stride() * 4, SDL_PIXELFORMAT_RGB888));
  if (!s) return false;
  return IMG_SavePNG(s.get(), hostPath.c_str()) == 0;
}

}  // namespace tk
