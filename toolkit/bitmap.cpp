#include "toolkit/bitmap.h"

#include <algorithm>
#include <cstring>

namespace tk {

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(size_t(width_) * height_, fill.pixel()) {}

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
  for (int y = c.top; y < c.bottom(); ++y) {
    int sy = int((long long)(y - dst.top) * src.height() / dst.height);
    const uint32_t* s = src.row(sy);
    uint32_t* t = row(y);
    for (int x = c.left; x < c.right(); ++x) t[x] = s[(long long)(x - dst.left) * src.width() / dst.width];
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
