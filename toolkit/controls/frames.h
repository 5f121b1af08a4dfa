#pragma once
// The drawn frames the control kinds share: the sunken border of the list and
// combo boxes, and the bevels of panels.

#include "toolkit/control.h"

namespace tk {

// Two pixels: shadow and black at the top and left, white at the bottom and right.
void drawSunkenBorder(Painter& p, const Rect& r);
// `width` rings of light over dark (raised) or dark over light (lowered).
void drawBevel(Painter& p, const Rect& r, bool raised, int width);

}  // namespace tk
