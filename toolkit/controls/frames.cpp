// The drawn frames the control kinds share.
#include "toolkit/controls/frames.h"

namespace tk {

// The outer ring is drawn shadow on top and left, then white on bottom and right; the white runs
// the full length, so the top-right and bottom-left corner pixels end white. The black inner ring
// covers only the top and left, one pixel in.
void drawSunkenBorder(Painter& p, const Rect& r) {
  p.fill({r.left, r.top, r.width, 1}, colors::btnShadow);
  p.fill({r.left, r.top, 1, r.height}, colors::btnShadow);
  p.fill({r.left, r.bottom() - 1, r.width, 1}, colors::white);
  p.fill({r.right() - 1, r.top, 1, r.height}, colors::white);
  p.fill({r.left + 1, r.top + 1, r.width - 2, 1}, colors::black);
  p.fill({r.left + 1, r.top + 1, 1, r.height - 2}, colors::black);
}

// Ring i is inset by i on every side, so for width 2 on a 10-wide rect ring 1 spans x 1 to 8. Each
// ring draws its bottom and right edges last, so its top-right and bottom-left corners take the
// bottom-right colour.
void drawBevel(Painter& p, const Rect& r, bool raised, int width) {
  Color tl = raised ? colors::btnHighlight : colors::btnShadow;
  Color br = raised ? colors::btnShadow : colors::btnHighlight;
  for (int i = 0; i < width; ++i) {
    p.fill({r.left + i, r.top + i, r.width - 2 * i, 1}, tl);
    p.fill({r.left + i, r.top + i, 1, r.height - 2 * i}, tl);
    p.fill({r.left + i, r.bottom() - 1 - i, r.width - 2 * i, 1}, br);
    p.fill({r.right() - 1 - i, r.top + i, 1, r.height - 2 * i}, br);
  }
}

}  // namespace tk
