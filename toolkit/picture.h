#pragma once
// Pictures loaded from files: Windows bitmaps of every kind and JPEG.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/bitmap.h"

namespace tk {

using PicturePtr = std::shared_ptr<const Bitmap>;

// Loads a picture by a program file name ("data1\picture.bmp"); raises
// FileOpenError naming the file when it is missing or cannot be decoded.
PicturePtr loadPictureFile(std::string_view name);
// Decodes a picture held in memory, named in errors as shownName. A header
// whose stated size is past a sane bound or past the data is refused before
// anything is allocated for it.
PicturePtr decodePicture(const std::string& data, std::string_view shownName);
// Loads a picture by a host path (stored artwork); cached while a screen
// holds it and, besides, the last few megabytes asked for, so that screens
// opened again do not decode their artwork again.
PicturePtr loadStoredPicture(const std::string& hostPath);
// Lets go of the kept pictures of a form class that will not open again
// (the intro); those still shown stay.
void forgetStoredPictures(std::string_view formClass);
// Decodes stored pictures into that cache on a worker thread, so that their
// decoding overlaps other work; a request for one of them meanwhile waits for
// it instead of decoding it again.
void preloadStoredPictures(std::vector<std::string> hostPaths);
// The host path of the stored picture `name` of a form class's description.
std::string storedPicturePath(std::string_view formClass, std::string_view name);
// Writes a bitmap as PNG (test screenshots).
bool savePng(const Bitmap& bmp, const std::string& hostPath);

}  // namespace tk
