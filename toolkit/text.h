#pragma once
// Text measuring and drawing. Fonts come from a font table to which font
// files are added and removed by name, and from the system's fonts through
// fontconfig for the ordinary faces. Measuring and drawing use the same
// advances, so a text measured as fitting is drawn fitting.

#include <string>
#include <string_view>

#include "toolkit/bitmap.h"
#include "toolkit/font.h"

namespace tk {

class TextEngine {
 public:
  static TextEngine& instance();

  // Adds the faces of a TrueType file to the font table (false when the file
  // is missing or is not a font); removes them again.
  bool addFontFile(std::string_view path);
  bool removeFontFile(std::string_view path);

  // Width in pixels of the bytes in the font (see Charset for how the bytes
  // are read). CR and LF have no width.
  int textWidth(const Font& font, std::string_view bytes);
  // Distance between the tops of two lines.
  int lineHeight(const Font& font);
  // Draws one line with its top at y and its left end at x, clipped to clip,
  // in the font's colour, anti-aliased.
  void drawText(Bitmap& dst, const Rect& clip, int x, int y, const Font& font, std::string_view bytes);
  // The same for Unicode text given as UTF-8 (hints, message boxes), laid out
  // with the bidirectional algorithm.
  int textWidthUtf8(const Font& font, std::string_view utf8);
  void drawTextUtf8(Bitmap& dst, const Rect& clip, int x, int y, const Font& font, std::string_view utf8);

  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;
  ~TextEngine();

 private:
  TextEngine();
  struct Impl;
  Impl* impl_;
};

}  // namespace tk
