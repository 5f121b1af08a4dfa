#pragma once
// A font setting of a control: face, pixel height, bold, colour, character set.

#include <string>

#include "toolkit/color.h"

namespace tk {

enum class Charset {
  Default,  // bytes are Windows-1252 characters
  Symbol,   // every byte selects the glyph at 0xF000 + byte of a symbol font
  Arabic,   // bytes are Windows-1256 characters, laid out right to left
};

struct Font {
  std::string name = "MS Sans Serif";
  int height = 11;  // character height in pixels
  bool bold = false;
  Color color = colors::windowText;
  Charset charset = Charset::Default;

  // Points at 96 pixels per inch: 14 points are 19 pixels.
  static int pointsToPixels(int points) { return (points * 96 + 36) / 72; }
  void setSize(int points) { height = pointsToPixels(points); }
  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace tk
