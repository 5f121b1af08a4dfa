// The text engine: the facade over the pieces under toolkit/text/, one lock around them all.
//
// A font table of registered TrueType files plus the system's fonts found
// through fontconfig (text/font_table, text/font_lookup); FreeType renders
// the glyphs (text/faces), HarfBuzz shapes ordinary text and FriBidi orders
// it (text/shaping), and the drawing walks the laid-out advances
// (text/drawing). Two layouts:
// - Symbol character set: every byte is one glyph of the face's symbol map,
//   placed left to right as stored; no shaping, no reordering.
// - Ordinary text (Windows-1252, Windows-1256, UTF-8): decoded to code points
//   (text/decoding), levelled, split into runs of one level and one face,
//   each run shaped, the runs put in visual order.
// Every advance is rounded to whole pixels once, when it is laid out, and the
// drawing walks the same rounded advances, so a measured width is exactly the
// drawn width.

#include "toolkit/text.h"

#include <mutex>

#include "toolkit/text/drawing.h"
#include "toolkit/text/faces.h"
#include "toolkit/text/font_lookup.h"
#include "toolkit/text/font_table.h"
#include "toolkit/text/shaping.h"

namespace tk {

struct TextEngine::Impl {
  std::mutex mutex;
  text::Faces faces;
  text::FontTable table{faces};
  text::FontLookup fonts{faces, table};
  text::Shaper shaper{fonts};

  // Resolved settings and remembered layouts go when the font table changes.
  void tableChanged() {
    fonts.forget();
    shaper.forget();
  }
};

// Made once and never destroyed, so that whatever paints while the process
// ends still finds its fonts.

TextEngine& TextEngine::instance() {
  static TextEngine* engine = new TextEngine;
  return *engine;
}

TextEngine::TextEngine() : impl_(new Impl) {}
TextEngine::~TextEngine() { delete impl_; }

bool TextEngine::addFontFile(std::string_view path) {
  std::lock_guard lock(impl_->mutex);
  bool changed = false;
  bool ok = impl_->table.add(path, changed);
  if (changed) impl_->tableChanged();
  return ok;
}

bool TextEngine::removeFontFile(std::string_view path) {
  std::lock_guard lock(impl_->mutex);
  bool changed = false;
  bool ok = impl_->table.remove(path, changed);
  if (changed) impl_->tableChanged();
  return ok;
}

int TextEngine::textWidth(const Font& font, std::string_view bytes) {
  std::lock_guard lock(impl_->mutex);
  text::Resolved& r = impl_->fonts.resolved(font);
  if (r.byteLayout) return text::byteWidth(r, bytes);
  return impl_->shaper.width(r, bytes, text::sourceOf(font.charset));
}

int TextEngine::lineHeight(const Font& font) {
  std::lock_guard lock(impl_->mutex);
  return impl_->fonts.resolved(font).lineHeight;
}

void TextEngine::drawText(Bitmap& dst, const Rect& clip, int x, int y, const Font& font, std::string_view bytes) {
  std::lock_guard lock(impl_->mutex);
  text::Resolved& r = impl_->fonts.resolved(font);
  if (r.byteLayout) {
    text::drawBytes(r, dst, clip, x, y, font.color, bytes);
  } else {
    text::drawPlaced(r, dst, clip, x, y, font.color, impl_->shaper.shaped(r, bytes, text::sourceOf(font.charset)));
  }
}

int TextEngine::textWidthUtf8(const Font& font, std::string_view utf8) {
  std::lock_guard lock(impl_->mutex);
  return impl_->shaper.width(impl_->fonts.resolved(font, true), utf8, text::Source::Utf8);
}

void TextEngine::drawTextUtf8(Bitmap& dst, const Rect& clip, int x, int y, const Font& font, std::string_view utf8) {
  std::lock_guard lock(impl_->mutex);
  text::Resolved& r = impl_->fonts.resolved(font, true);
  text::drawPlaced(r, dst, clip, x, y, font.color, impl_->shaper.shaped(r, utf8, text::Source::Utf8));
}

}  // namespace tk
