#pragma once
// Drawing laid-out lines: the glyphs' coverage blended into a bitmap in the font's colour.

#include <string_view>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/color.h"
#include "toolkit/text/font_lookup.h"
#include "toolkit/text/shaping.h"

namespace tk::text {

// Draws a line of the byte layout with its top at y and its left end at x.
void drawBytes(Resolved& r, Bitmap& dst, const Rect& clip, int x, int y, Color color, std::string_view bytes);
// Draws glyphs placed by the ordinary layout, in visual order, the same way.
void drawPlaced(const Resolved& r, Bitmap& dst, const Rect& clip, int x, int y, Color color,
                const std::vector<Placed>& glyphs);

}  // namespace tk::text
