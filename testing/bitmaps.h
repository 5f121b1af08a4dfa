#pragma once
// Pictures the tests write: 24-bit BMP files of a bitmap, and bitmaps whose
// pixels tell where they came from.

#include <string>

#include "toolkit/bitmap.h"

namespace testkit {

// The bytes of an uncompressed 24-bit BMP file of the bitmap.
std::string bmpBytes(const tk::Bitmap& bmp);
// A picture whose every pixel says where it is: red and green carry x,
// blue carries y (both modulo 256), so that a copied rectangle can be told
// by any one of its pixels.
tk::Bitmap positionPicture(int width, int height);
// A picture of `cells` equal cells side by side, cell i filled with cellColor(i).
tk::Bitmap cellSheet(int cells, int cellWidth, int height);
tk::Color cellColor(int i);

}  // namespace testkit
