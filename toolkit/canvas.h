#pragma once
// A drawing surface: an image's picture (drawing persists), or the area of a
// label, a list box or a form on the form's surface (drawing lasts until that
// area is next painted).

#include <string_view>

#include "toolkit/bitmap.h"
#include "toolkit/font.h"

namespace tk {

class Canvas {
 public:
  virtual ~Canvas() = default;

  Font font;
  Color brushColor = colors::white;

  // Copies src (a rectangle of the source canvas) to dest, the same size;
  // parts outside the target are clipped.
  void copyRect(const Rect& dest, Canvas& source, const Rect& src);
  void fillRect(const Rect& r);
  void textOut(int x, int y, std::string_view bytes);
  int textWidth(std::string_view bytes);
  int textHeight(std::string_view bytes);
  // Draws a bitmap at its own size, leaving out pixels of the key colour.
  void drawTransparent(int x, int y, const Bitmap& bmp, Color key);
  void draw(int x, int y, const Bitmap& bmp);

  // The pixels behind the canvas when it is a source of copyRect; null when
  // there are none.
  virtual const Bitmap* sourceBitmap() { return nullptr; }

 protected:
  // Where drawing goes: the bitmap, the origin of canvas coordinates in it,
  // and the clip in bitmap coordinates. Null when nothing can be drawn.
  struct Target {
    Bitmap* bitmap = nullptr;
    Point origin;
    Rect clip;
  };
  virtual Target begin() = 0;
  virtual void end(const Rect& /*touched, bitmap coordinates*/) {}
};

}  // namespace tk
