// Pictures the tests write.
#include "testing/bitmaps.h"

#include <cstdint>

namespace testkit {

namespace {
// Little-endian: low byte first. put32 writes its low half and then its high half, so 54 becomes
// 36 00 00 00 in hex.
void put16(std::string& s, uint32_t v) { s += char(v & 255), s += char((v >> 8) & 255); }
void put32(std::string& s, uint32_t v) { put16(s, v & 0xFFFF), put16(s, v >> 16); }
}  // namespace

std::string bmpBytes(const tk::Bitmap& bmp) {
  const int w = bmp.width(), h = bmp.height();
  // Each pixel row is padded to a multiple of 4 bytes; width 5 needs 15 bytes and is stored in 16.
  const int stride = (w * 3 + 3) / 4 * 4;
  std::string s = "BM";
  // A 14-byte file header plus a 40-byte info header puts the pixels at offset 54.
  put32(s, uint32_t(54 + stride * h));
  put32(s, 0);
  put32(s, 54);
  put32(s, 40);
  put32(s, uint32_t(w));
  put32(s, uint32_t(h));
  put16(s, 1);
  put16(s, 24);
  put32(s, 0);
  put32(s, uint32_t(stride * h));
  // Resolution in pixels per metre, horizontal and then vertical.
  put32(s, 2835);
  put32(s, 2835);
  put32(s, 0);
  put32(s, 0);
  // The height is written as positive, so rows are stored from the bottom up, each pixel as blue,
  // green, red.
  for (int y = h - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < w; ++x) {
      tk::Color c = bmp.colorAt(x, y);
      row += char(c.b), row += char(c.g), row += char(c.r);
    }
    row.resize(size_t(stride), '\0');
    s += row;
  }
  return s;
}

tk::Bitmap positionPicture(int width, int height) {
  tk::Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.setPixel(x, y, {uint8_t(x & 255), uint8_t(x >> 8), uint8_t(y & 255)});
  return b;
}

// Red is 40 + i % 200 and green is 30 + 60 * (i / 200). Cell 15 gives red 55 and green 30; cell
// 230 gives red 70 and green 90. Below 200 cells, red minus cellColor(0).r gives back i.
tk::Color cellColor(int i) { return {uint8_t(40 + (i % 200)), uint8_t(i / 200 * 60 + 30), 77}; }

tk::Bitmap cellSheet(int cells, int cellWidth, int height) {
  tk::Bitmap b(cells * cellWidth, height);
  for (int i = 0; i < cells; ++i) b.fill({i * cellWidth, 0, cellWidth, height}, cellColor(i));
  return b;
}

}  // namespace testkit
