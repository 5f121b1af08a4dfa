// Pictures from files: Windows bitmaps (every depth, RLE4 and RLE8) and JPEG,
// decoded by SDL_image into our 0x00RRGGBB bitmaps.

#include "toolkit/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <malloc.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "toolkit/application.h"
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

// The largest picture decoded: far above the largest the program shows (a
// few megabytes), far below what a garbled header could make the decoder
// allocate (a 29-byte file may claim 60000 by 60000 pixels).
constexpr int64_t kMaxSide = 16384;
constexpr int64_t kMaxPixels = int64_t(4096) * 4096;

uint32_t le16(const std::string& d, size_t at) {
  return uint32_t(uint8_t(d[at])) | uint32_t(uint8_t(d[at + 1])) << 8;
}
uint32_t le32(const std::string& d, size_t at) { return le16(d, at) | le16(d, at + 2) << 16; }
uint32_t be16(const std::string& d, size_t at) { return uint32_t(uint8_t(d[at])) << 8 | uint8_t(d[at + 1]); }

bool sizeIsSane(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

// A Windows bitmap's header against the file: the stated size within the
// bound and, for uncompressed pixels, every row inside the file. Run-length
// data can stand for any size, so only the bound holds it.
bool bitmapHeaderFits(const std::string& d) {
  if (d.size() < 18) return false;
  const uint32_t headerSize = le32(d, 14);
  if (headerSize != 12 && headerSize < 16) return false;
  if (d.size() < 14 + uint64_t(headerSize) || (headerSize >= 16 && d.size() < 14 + 40)) return false;
  int64_t width, height;
  uint32_t bits, compression = 0;
  if (headerSize == 12) {
    width = le16(d, 18);
    height = le16(d, 20);
    bits = le16(d, 24);
  } else {
    width = int32_t(le32(d, 18));
    height = int32_t(le32(d, 22));
    if (height < 0) height = -height;  // top-down rows
    bits = le16(d, 28);
    compression = le32(d, 30);
  }
  if (!sizeIsSane(width, height)) return false;
  switch (bits) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return false;
  }
  if (compression == 1 || compression == 2) return compression == 1 ? bits == 8 : bits == 4;
  const uint64_t offset = le32(d, 10) ? le32(d, 10) : 14 + uint64_t(headerSize);
  const uint64_t stride = (uint64_t(width) * bits + 31) / 32 * 4;
  const uint64_t lastRow = (uint64_t(width) * bits + 7) / 8;
  return offset + stride * uint64_t(height - 1) + lastRow <= d.size();
}

// A JPEG's frame header (the first start-of-frame marker) within the bound.
bool jpegHeaderFits(const std::string& d) {
  size_t i = 2;  // after the start of image
  while (i + 4 <= d.size()) {
    if (uint8_t(d[i]) != 0xFF) return false;
    const uint8_t marker = uint8_t(d[i + 1]);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // no frame before the scan
    const uint32_t length = be16(d, i + 2);
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (length < 8 || i + 9 > d.size()) return false;
      return sizeIsSane(be16(d, i + 7), be16(d, i + 5));
    }
    if (length < 2) return false;
    i += 2 + length;
  }
  return false;
}

// Decodes a BMP or JPEG file held in memory; only those two kinds are
// pictures here, whatever else the decoder library could read.
SurfacePtr decode(const std::string& data) {
  if (data.size() > size_t(INT32_MAX)) return nullptr;
  std::unique_ptr<SDL_RWops, RWCloser> rw(SDL_RWFromConstMem(data.data(), int(data.size())));
  if (!rw) return nullptr;
  const char* type = nullptr;
  if (IMG_isBMP(rw.get())) {
    if (!bitmapHeaderFits(data)) return nullptr;
    type = "BMP";
  } else if (IMG_isJPG(rw.get())) {
    if (!jpegHeaderFits(data)) return nullptr;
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
  if (!readHostFile(path, data)) throw FileOpenError(shownName, systemReason(errno));
  return decodePicture(data, shownName);
}

}  // namespace

PicturePtr decodePicture(const std::string& data, std::string_view shownName) {
  SurfacePtr surface = decode(data);
  if (!surface) throw FileOpenError(shownName, kNotAPicture);
  std::shared_ptr<Bitmap> bmp = toBitmap(surface.get());
  if (!bmp) throw FileOpenError(shownName, kNotAPicture);
  return bmp;
}

PicturePtr loadPictureFile(std::string_view name) { return load(hostPath(name), name); }

namespace {

// The stored pictures decoded so far, by host path, and those being decoded:
// whoever asks first decodes; whoever asks meanwhile waits for that result.
// A picture that fails is not kept, so that the next request tries again.
// A decoded picture lives while a screen holds it; the most recently asked
// for are kept besides, up to kKeptBytes, so that a screen opened again (or
// one preloaded) finds its pictures, while the art of screens long closed
// is freed.
struct StoredPictures {
  static constexpr size_t kKeptBytes = 8u << 20;
  struct Entry {
    std::shared_future<PicturePtr> decoding;  // while in flight
    std::weak_ptr<const Bitmap> picture;
  };
  std::mutex mutex;
  std::unordered_map<std::string, Entry> pictures;
  std::list<std::pair<std::string, PicturePtr>> recent;  // newest first
  size_t recentBytes = 0;
  std::mutex workerMutex;
  std::thread worker;
  ~StoredPictures() {
    if (worker.joinable()) worker.join();
  }

  static size_t bytesOf(const PicturePtr& p) { return size_t(p->width()) * p->height() * 4; }

  // Makes p the newest of the kept pictures; under the lock.
  void keep(const std::string& path, const PicturePtr& p) {
    auto it = std::find_if(recent.begin(), recent.end(), [&](const auto& r) { return r.first == path; });
    if (it != recent.end()) {
      recent.splice(recent.begin(), recent, it);
      return;
    }
    recent.emplace_front(path, p);
    recentBytes += bytesOf(p);
    while (recentBytes > kKeptBytes && recent.size() > 1) {
      recentBytes -= bytesOf(recent.back().second);
      recent.pop_back();
    }
  }
};

StoredPictures& stored() {
  static StoredPictures s;
  return s;
}

}  // namespace

PicturePtr loadStoredPicture(const std::string& hostPath) {
  StoredPictures& s = stored();
  std::promise<PicturePtr> decoding;
  std::shared_future<PicturePtr> inFlight;
  {
    std::lock_guard lock(s.mutex);
    StoredPictures::Entry& e = s.pictures[hostPath];
    if (e.decoding.valid()) {
      inFlight = e.decoding;
    } else if (PicturePtr p = e.picture.lock()) {
      s.keep(hostPath, p);
      return p;
    } else {
      e.decoding = decoding.get_future().share();
    }
  }
  // Waited for outside the lock, so that the other pictures go on meanwhile.
  if (inFlight.valid()) return inFlight.get();
  PicturePtr p;
  try {
    p = load(hostPath, hostPath);
  } catch (...) {
    decoding.set_exception(std::current_exception());
    std::lock_guard lock(s.mutex);
    s.pictures.erase(hostPath);
    throw;
  }
  decoding.set_value(p);
  std::lock_guard lock(s.mutex);
  StoredPictures::Entry& e = s.pictures[hostPath];
  e.decoding = {};
  e.picture = p;
  s.keep(hostPath, p);
  return p;
}

void forgetStoredPictures(std::string_view formClass) {
  const std::string folder = storedPicturePath(formClass, "");
  StoredPictures& s = stored();
  std::lock_guard lock(s.mutex);
  for (auto it = s.recent.begin(); it != s.recent.end();) {
    if (it->first.starts_with(folder)) {
      s.recentBytes -= StoredPictures::bytesOf(it->second);
      it = s.recent.erase(it);
    } else {
      ++it;
    }
  }
}

std::string storedPicturePath(std::string_view formClass, std::string_view name) {
  return resourceRoot() + "/art/" + std::string(formClass) + "/" + std::string(name);
}

void preloadStoredPictures(std::vector<std::string> hostPaths) {
  StoredPictures& s = stored();
  std::lock_guard lock(s.workerMutex);
  if (s.worker.joinable()) s.worker.join();
  // From the last: a form being created meanwhile asks for its pictures from
  // the first and decodes those the worker has not reached, so that the two
  // meet half-way.
  s.worker = std::thread([paths = std::move(hostPaths)] {
    for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
      try {
        loadStoredPicture(*it);
      } catch (const Error&) {
        // Reported, or not, where the picture is used.
      }
    }
    // The files' bytes and the decoder's surfaces were freed in this
    // thread's own heap: handed back, they do not stay in the process.
    ::malloc_trim(0);
  });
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
