#include "toolkit/bitmap.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace tk {

Bitmap::Bitmap(int width, int height, Unfilled)
    : width_(std::max(0, width)), height_(std::max(0, height)), stride_(width_),
      own_(new uint32_t[size_t(width_) * height_]), data_(own_.get()) {}

Bitmap::Bitmap(int width, int height, Color fill) : Bitmap(width, height, Unfilled{}) {
  std::fill_n(data_, size_t(width_) * height_, fill.pixel());
}

Bitmap Bitmap::view(uint32_t* pixels, int width, int height, int stride) {
  Bitmap b;
  b.width_ = std::max(0, width);
  b.height_ = std::max(0, height);
  b.stride_ = stride;
  b.data_ = pixels;
  return b;
}

Bitmap::Bitmap(const Bitmap& o) : Bitmap(o.width_, o.height_, Unfilled{}) {
  for (int y = 0; y < height_; ++y) std::memcpy(row(y), o.row(y), size_t(width_) * 4);
}

Bitmap& Bitmap::operator=(const Bitmap& o) {
  if (this != &o) *this = Bitmap(o);
  return *this;
}

Bitmap::Bitmap(Bitmap&& o) noexcept
    : width_(o.width_), height_(o.height_), stride_(o.stride_), own_(std::move(o.own_)), data_(o.data_) {
  o.width_ = o.height_ = o.stride_ = 0;
  o.data_ = nullptr;
}

Bitmap& Bitmap::operator=(Bitmap&& o) noexcept {
  if (this != &o) {
    width_ = o.width_;
    height_ = o.height_;
    stride_ = o.stride_;
    own_ = std::move(o.own_);
    data_ = o.data_;
    o.width_ = o.height_ = o.stride_ = 0;
    o.data_ = nullptr;
  }
  return *this;
}

bool operator==(const Bitmap& a, const Bitmap& b) {
  if (a.width_ != b.width_ || a.height_ != b.height_) return false;
  for (int y = 0; y < a.height_; ++y)
    if (std::memcmp(a.row(y), b.row(y), size_t(a.width_) * 4) != 0) return false;
  return true;
}

namespace {
// Storage given back, newest last: a screen's surface and a video's
// picture, so that the next of the same size takes them instead of the
// allocator (and the kernel, which hands out large blocks zero-filled). A
// screen closes before the next opens, so one surface is enough.
struct Recycled {
  std::mutex m;
  std::vector<Bitmap> kept;
  static constexpr size_t kMaxBytes = 3u << 19;
  size_t bytes = 0;
};
Recycled& recycled() {
  static Recycled* r = new Recycled;  // outlives every bitmap given back at exit
  return *r;
}
}  // namespace

Bitmap Bitmap::reuse(int width, int height) {
  Recycled& r = recycled();
  {
    std::lock_guard l(r.m);
    for (size_t i = r.kept.size(); i-- > 0;) {
      if (r.kept[i].width() == width && r.kept[i].height() == height) {
        Bitmap b = std::move(r.kept[i]);
        r.kept.erase(r.kept.begin() + long(i));
        r.bytes -= size_t(width) * height * 4;
        return b;
      }
    }
  }
  return Bitmap(width, height, Unfilled{});
}

std::shared_ptr<Bitmap> Bitmap::reuseShared(int width, int height) {
  return std::shared_ptr<Bitmap>(new Bitmap(reuse(width, height)), [](Bitmap* b) {
    recycle(std::move(*b));
    delete b;
  });
}

void Bitmap::recycle(Bitmap&& b) {
  if (!b.own_ || b.empty()) return;
  size_t n = size_t(b.width_) * b.height_ * 4;
  Recycled& r = recycled();
  std::lock_guard l(r.m);
  if (n > Recycled::kMaxBytes) return;
  // One of each size is enough, the newest: the next screen takes the last
  // one's surface, the next picture of a video the one just shown.
  for (size_t i = 0; i < r.kept.size(); ++i) {
    if (r.kept[i].width_ == b.width_ && r.kept[i].height_ == b.height_) {
      r.bytes -= n;
      r.kept.erase(r.kept.begin() + long(i));
      break;
    }
  }
  // The oldest go first to make room.
  while (!r.kept.empty() && r.bytes + n > Recycled::kMaxBytes) {
    r.bytes -= size_t(r.kept.front().width()) * r.kept.front().height() * 4;
    r.kept.erase(r.kept.begin());
  }
  r.bytes += n;
  r.kept.push_back(std::move(b));
}

void Bitmap::fill(const Rect& r, Color c, const Rect& clip) {
  Rect d = r.intersect(clip).intersect(bounds());
  if (d.empty()) return;
  uint32_t px = c.pixel();
  for (int y = d.top; y < d.bottom(); ++y) std::fill_n(row(y) + d.left, d.width, px);
}

namespace {
// Clips a copy of srcRect from src to dst (in this bitmap), returning the
// destination rectangle and adjusting the source origin.
bool clipCopy(const Bitmap& src, Rect srcRect, Point& dst, const Rect& clip, const Rect& bounds,
              Rect& out, Point& srcOrigin) {
  srcRect = srcRect.intersect(src.bounds()).width > 0 ? srcRect : Rect{};
  // Source parts outside the source bitmap are left out, keeping alignment.
  Rect s = srcRect.intersect(src.bounds());
  if (s.empty()) return false;
  dst.x += s.left - srcRect.left;
  dst.y += s.top - srcRect.top;
  Rect d{dst.x, dst.y, s.width, s.height};
  Rect c = d.intersect(clip).intersect(bounds);
  if (c.empty()) return false;
  srcOrigin = {s.left + (c.left - d.left), s.top + (c.top - d.top)};
  out = c;
  return true;
}
}  // namespace

void Bitmap::copyFrom(const Bitmap& src, const Rect& srcRect, Point dst, const Rect& clip) {
  Rect d;
  Point so;
  if (!clipCopy(src, srcRect, dst, clip, bounds(), d, so)) return;
  for (int y = 0; y < d.height; ++y)
    std::memcpy(row(d.top + y) + d.left, src.row(so.y + y) + so.x, size_t(d.width) * 4);
}

void Bitmap::copyTransparent(const Bitmap& src, const Rect& srcRect, Point dst, const Rect& clip,
                             Color key) {
  Rect d;
  Point so;
  if (!clipCopy(src, srcRect, dst, clip, bounds(), d, so)) return;
  uint32_t k = key.pixel();
  for (int y = 0; y < d.height; ++y) {
    const uint32_t* s = src.row(so.y + y) + so.x;
    uint32_t* t = row(d.top + y) + d.left;
    for (int x = 0; x < d.width; ++x)
      if (s[x] != k) t[x] = s[x];
  }
}

void Bitmap::stretchFrom(const Bitmap& src, const Rect& dst, const Rect& clip) {
  if (src.empty() || dst.empty()) return;
  Rect c = dst.intersect(clip).intersect(bounds());
  if (c.empty()) return;
  // The source column of each target column, worked out once for all rows.
  std::vector<int> cols(size_t(c.width));
  for (int x = c.left; x < c.right(); ++x)
    cols[size_t(x - c.left)] = int((long long)(x - dst.left) * src.width() / dst.width);
  for (int y = c.top; y < c.bottom(); ++y) {
    int sy = int((long long)(y - dst.top) * src.height() / dst.height);
    const uint32_t* s = src.row(sy);
    uint32_t* t = row(y) + c.left;
    for (int i = 0; i < c.width; ++i) t[i] = s[cols[size_t(i)]];
  }
}

void Bitmap::frame(const Rect& r, Color c, int pen, const Rect& clip) {
  if (pen <= 0 || r.empty()) return;
  pen = std::min({pen, (r.width + 1) / 2, (r.height + 1) / 2});
  fill({r.left, r.top, r.width, pen}, c, clip);
  fill({r.left, r.bottom() - pen, r.width, pen}, c, clip);
  fill({r.left, r.top, pen, r.height}, c, clip);
  fill({r.right() - pen, r.top, pen, r.height}, c, clip);
}

}  // namespace tk
