// Fuzz target: a display font file of any bytes added to the font table,
// every byte measured and drawn in it, and the file removed again.

#include <string>

#include "fuzz/common.h"
#include "toolkit/bitmap.h"
#include "toolkit/font.h"
#include "toolkit/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeFile("rulo01.ttf", data, size);
  const std::string path = (fuzz::scratch() / "rulo01.ttf").string();
  tk::TextEngine& text = tk::TextEngine::instance();
  if (!text.addFontFile(path)) return 0;
  std::string bytes;
  for (int b = 32; b < 256; ++b) bytes += char(b);
  tk::Bitmap canvas(320, 40, tk::colors::white);
  for (bool bold : {false, true}) {
    tk::Font font;
    font.name = "rulo01";
    font.height = bold ? 23 : 16;
    font.bold = bold;
    font.charset = tk::Charset::Symbol;
    font.color = tk::colors::black;
    (void)text.textWidth(font, bytes);
    (void)text.lineHeight(font);
    text.drawText(canvas, {0, 0, 320, 40}, -5, 3, font, bytes);
  }
  if (!text.removeFontFile(path)) __builtin_trap();
  return 0;
}
