// Temporary stand-ins for the toolkit parts the text and picture tests link
// against until the real ones are merged.

#include <filesystem>
#include <string>

#include "toolkit/bitmap.h"
#include "toolkit/files.h"

namespace tk {

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height), fill.pixel()) {}

std::string hostPath(std::string_view name) {
  std::string p(name);
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

}  // namespace tk
