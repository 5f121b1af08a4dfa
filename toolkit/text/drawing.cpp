// Glyph blitting: the pen walks the laid-out advances, each glyph's coverage is blended into the bitmap.

#include "toolkit/text/drawing.h"

namespace tk::text {

namespace {

// Blends the glyph's coverage into the bitmap in colour c, as
// Bitmap::blend does (each channel (p * (255 - a) + c * a) / 255), with the
// division done by shifts. Coverage 255 gives c exactly, so only the empty
// pixels, which come in long stretches, are skipped.
void blit(Bitmap& dst, const Rect& clip, int left, int top, const Glyph& g, Color color) {
  if (g.width == 0 || g.rows == 0) return;
  Rect area = clip.intersect(dst.bounds()).intersect({left, top, g.width, g.rows});
  if (area.empty()) return;
  const uint32_t cr = color.r, cg = color.g, cb = color.b;
  auto div255 = [](uint32_t x) { return (x + 1 + (x >> 8)) >> 8; };
  for (int yy = area.top; yy < area.bottom(); ++yy) {
    const uint8_t* src = g.coverage.data() + size_t(yy - top) * size_t(g.width) + size_t(area.left - left);
    uint32_t* out = dst.row(yy) + area.left;
    for (int n = area.width; n > 0; --n, ++src, ++out) {
      uint32_t a = *src;
      if (a == 0) continue;
      uint32_t p = *out, ia = 255 - a;
      uint32_t r = div255(((p >> 16) & 255) * ia + cr * a);
      uint32_t gg = div255(((p >> 8) & 255) * ia + cg * a);
      uint32_t b = div255((p & 255) * ia + cb * a);
      *out = (r << 16) | (gg << 8) | b;
    }
  }
}

}  // namespace

void drawBytes(Resolved& r, Bitmap& dst, const Rect& clip, int x, int y, Color color, std::string_view bytes) {
  if (r.chain.empty()) return;
  ChainFace cf = r.chain[0];
  int baseline = y + r.ascent;
  for (unsigned char b : bytes) {
    if (b == 13 || b == 10) continue;
    const Glyph& g = cf.face->glyph(cf.face->byteGlyph(b), cf.synthBold);
    blit(dst, clip, x + g.left, baseline - g.top, g, color);
    x += g.advance;
  }
}

void drawPlaced(const Resolved& r, Bitmap& dst, const Rect& clip, int x, int y, Color color,
                const std::vector<Placed>& glyphs) {
  int baseline = y + r.ascent;
  for (const Placed& p : glyphs) {
    const Glyph& g = p.face->glyph(p.glyph, p.synthBold);
    blit(dst, clip, x + p.dx + g.left, baseline - p.dy - g.top, g, color);
    x += p.advance;
  }
}

}  // namespace tk::text
