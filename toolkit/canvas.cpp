/*
 * Each drawing call asks the subclass's begin() for a target bitmap, the canvas origin in it and a
 * clip, and gives up when there is no bitmap. It then shifts canvas coordinates by the origin,
 * draws within the clip and reports the touched area, in bitmap coordinates, to end().
 */
#include "toolkit/canvas.h"

#include "toolkit/text.h"

namespace tk {

void Canvas::copyRect(const Rect& dest, Canvas& source, const Rect& src) {
  const Bitmap* s = source.sourceBitmap();
  Target t = begin();
  if (!s || !t.bitmap) return;
  Rect d = dest.offset(t.origin.x, t.origin.y);
  // Same-sized rectangles: a plain source copy.
  Rect clip = t.clip.intersect(d);
  // The source rectangle takes dest's size, so src's own width and height are not used; with the
  // clip cut to d, nothing lands outside dest.
  Rect sr{src.left, src.top, dest.width, dest.height};
  t.bitmap->copyFrom(*s, sr, {d.left, d.top}, clip);
  end(clip);
}

void Canvas::fillRect(const Rect& r) {
  Target t = begin();
  if (!t.bitmap) return;
  Rect d = r.offset(t.origin.x, t.origin.y);
  t.bitmap->fill(d, brushColor, t.clip);
  end(d.intersect(t.clip));
}

void Canvas::textOut(int x, int y, std::string_view bytes) {
  Target t = begin();
  if (!t.bitmap) return;
  TextEngine& te = TextEngine::instance();
  te.drawText(*t.bitmap, t.clip, t.origin.x + x, t.origin.y + y, font, bytes);
  // The touched area is the text's width by one line height from the pen position.
  Rect touched{t.origin.x + x, t.origin.y + y, te.textWidth(font, bytes), te.lineHeight(font)};
  end(touched.intersect(t.clip));
}

int Canvas::textWidth(std::string_view bytes) { return TextEngine::instance().textWidth(font, bytes); }
int Canvas::textHeight(std::string_view) { return TextEngine::instance().lineHeight(font); }

void Canvas::drawTransparent(int x, int y, const Bitmap& bmp, Color key) {
  Target t = begin();
  if (!t.bitmap) return;
  Point d{t.origin.x + x, t.origin.y + y};
  t.bitmap->copyTransparent(bmp, bmp.bounds(), d, t.clip, key);
  end(Rect{d.x, d.y, bmp.width(), bmp.height()}.intersect(t.clip));
}

void Canvas::draw(int x, int y, const Bitmap& bmp) {
  Target t = begin();
  if (!t.bitmap) return;
  Point d{t.origin.x + x, t.origin.y + y};
  t.bitmap->copyFrom(bmp, bmp.bounds(), d, t.clip);
  end(Rect{d.x, d.y, bmp.width(), bmp.height()}.intersect(t.clip));
}

}  // namespace tk
