#pragma once
// Pictures loaded from files: Windows bitmaps of every kind and JPEG.

#include <memory>
#include <string_view>

#include "toolkit/bitmap.h"

namespace tk {

using PicturePtr = std::shared_ptr<const Bitmap>;

// Loads a picture by a program file name ("data1\picture.bmp"); raises
// FileOpenError naming the file when it is missing or cannot be decoded.
PicturePtr loadPictureFile(std::string_view name);
// Loads a picture by a host path (stored artwork); cached, so that screens
// that are opened again do not decode their artwork again.
PicturePtr loadStoredPicture(const std::string& hostPath);
// Writes a bitmap as PNG (test screenshots).
bool savePng(const Bitmap& bmp, const std::string& hostPath);

}  // namespace tk
