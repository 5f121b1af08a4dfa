#pragma once
// A plain 32-bit pixel buffer: the pictures of images, the back buffers of
// forms and the desktop frame. A bitmap owns its pixels, or views pixels
// that belong to someone else (the window's own surface).

#include <cstdint>
#include <memory>

#include "toolkit/color.h"
#include "toolkit/geometry.h"

namespace tk {

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = colors::black);
  // Pixels left as they come, for a bitmap that is painted all over at once.
  struct Unfilled {};
  Bitmap(int width, int height, Unfilled);
  // Views width x height pixels at `pixels`, `stride` pixels from one row to
  // the next; the pixels must outlive the view.
  static Bitmap view(uint32_t* pixels, int width, int height, int stride);
  // Storage of a size used before, taken from the bitmaps given back with
  // recycle(), or new storage; its pixels are left as they come.
  static Bitmap reuse(int width, int height);
  static std::shared_ptr<Bitmap> reuseShared(int width, int height);
  // Gives the storage back for a bitmap of the same size (a screen's surface
  // when the screen goes); a view gives nothing back.
  static void recycle(Bitmap&& b);

  Bitmap(const Bitmap& o);
  Bitmap& operator=(const Bitmap& o);
  Bitmap(Bitmap&& o) noexcept;
  Bitmap& operator=(Bitmap&& o) noexcept;
  ~Bitmap() = default;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  Rect bounds() const { return {0, 0, width_, height_}; }

  uint32_t* row(int y) { return data_ + size_t(y) * stride_; }
  const uint32_t* row(int y) const { return data_ + size_t(y) * stride_; }
  uint32_t pixel(int x, int y) const { return row(y)[x]; }
  Color colorAt(int x, int y) const { return Color::fromPixel(pixel(x, y)); }
  void setPixel(int x, int y, Color c) { row(y)[x] = c.pixel(); }
  // The first row and the distance between rows, in pixels.
  const uint32_t* data() const { return data_; }
  int stride() const { return stride_; }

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

  friend bool operator==(const Bitmap& a, const Bitmap& b);

 private:
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  std::unique_ptr<uint32_t[]> own_;
  uint32_t* data_ = nullptr;
};

}  // namespace tk
