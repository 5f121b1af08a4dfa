#pragma once
// A plain 32-bit pixel buffer: the pictures of images, the back buffers of
// forms and the desktop frame.

#include <cstdint>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/geometry.h"

namespace tk {

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = colors::black);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  Rect bounds() const { return {0, 0, width_, height_}; }

  uint32_t* row(int y) { return pixels_.data() + size_t(y) * width_; }
  const uint32_t* row(int y) const { return pixels_.data() + size_t(y) * width_; }
  uint32_t pixel(int x, int y) const { return row(y)[x]; }
  Color colorAt(int x, int y) const { return Color::fromPixel(pixel(x, y)); }
  void setPixel(int x, int y, Color c) { row(y)[x] = c.pixel(); }
  const std::vector<uint32_t>& pixels() const { return pixels_; }

  // Fills r (clipped to clip and to the bitmap).
  void fill(const Rect& r, Color c, const Rect& clip);
  void fill(const Rect& r, Color c) { fill(r, c, bounds()); }
  // Copies srcRect of src so that its top left lands at dst, clipped to clip.
  void copyFrom(const Bitmap& src, const Rect& srcRect, Point dst, const Rect& clip);
  void copyFrom(const Bitmap& src, const Rect& srcRect, Point dst) { copyFrom(src, srcRect, dst, bounds()); }
  // As copyFrom, but pixels equal to key are left out.
  void copyTransparent(const Bitmap& src, const Rect& srcRect, Point dst, const Rect& clip, Color key);
  // Scales src to fill dst (nearest neighbour), clipped to clip.
  void stretchFrom(const Bitmap& src, const Rect& dst, const Rect& clip);
  // Draws a frame of the given pen width just inside r.
  void frame(const Rect& r, Color c, int penWidth, const Rect& clip);
  // Blends colour c into (x, y) with coverage 0..255 (text rendering).
  void blend(int x, int y, Color c, uint8_t coverage) {
    uint32_t& p = row(y)[x];
    uint32_t a = coverage, ia = 255 - a;
    uint32_t r = (((p >> 16) & 255) * ia + c.r * a) / 255;
    uint32_t g = (((p >> 8) & 255) * ia + c.g * a) / 255;
    uint32_t b = ((p & 255) * ia + c.b * a) / 255;
    p = (r << 16) | (g << 8) | b;
  }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

}  // namespace tk
