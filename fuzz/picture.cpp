// Fuzz target: picture decoding (Windows bitmaps of every depth, RLE4 and
// RLE8, JPEG) from any bytes; the decoded picture is read to its last pixel.

#include <string>

#include "toolkit/errors.h"
#include "toolkit/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    tk::PicturePtr pic = tk::decodePicture(std::string(reinterpret_cast<const char*>(data), size), "fuzz.bmp");
    if (!pic || pic->width() <= 0 || pic->height() <= 0) __builtin_trap();
    volatile uint32_t sum = 0;
    for (int y = 0; y < pic->height(); ++y)
      for (int x = 0; x < pic->width(); ++x) sum = sum + pic->pixel(x, y);
  } catch (const tk::Error&) {
  }
  return 0;
}
