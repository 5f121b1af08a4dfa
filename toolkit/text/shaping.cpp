// The byte layout and the ordinary layout through FriBidi and HarfBuzz, with the width and shaped-text caches.

#include "toolkit/text/shaping.h"

#include <algorithm>

namespace tk::text {

namespace {

int roundPixels(hb_position_t v) { return (v + 32) >> 6; }

bool covers(const ChainFace& cf, char32_t c) { return cf.face && cf.face->hasChar(c); }

FriBidiParType baseDirection(Source source, Charset charset) {
  if (source == Source::Utf8) return charset == Charset::Arabic ? FRIBIDI_PAR_WRTL : FRIBIDI_PAR_WLTR;
  return source == Source::Bytes1256 ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
}

}  // namespace

int byteWidth(Resolved& r, std::string_view bytes) {
  if (r.chain.empty()) return 0;
  ChainFace cf = r.chain[0];
  int w = 0;
  for (unsigned char b : bytes) {
    if (b == 13 || b == 10) continue;
    w += cf.face->glyph(cf.face->byteGlyph(b), cf.synthBold).advance;
  }
  return w;
}

Shaper::Shaper(FontLookup& fonts)
    : fonts_(fonts), buffer_(hb_buffer_create()), unicode_(hb_unicode_funcs_get_default()) {}

Shaper::~Shaper() { hb_buffer_destroy(buffer_); }

// Chooses the face of every code point. Letters take their script's face;
// blanks, digits, punctuation and marks stay with the letter before them
// (or, at the start, the letter after them) when that face has them, so
// that a Latin word keeps its full stop and an Arabic word its marks.
void Shaper::chooseFaces(Resolved& r) {
  const size_t n = cps_.size();
  faces_.assign(n, ChainFace{});
  neutral_.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    hb_script_t script = hb_unicode_script(unicode_, cps_[i]);
    neutral_[i] = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
    if (!neutral_[i]) faces_[i] = fonts_.scriptFace(r, cps_[i]);
  }
  ChainFace next{};
  for (size_t i = n; i-- > 0;) {
    if (!neutral_[i]) {
      next = faces_[i];
    } else if (covers(next, cps_[i])) {
      faces_[i] = next;  // provisional: the letter after it
    }
  }
  for (size_t i = 0; i < n; ++i) {
    if (!neutral_[i]) continue;
    if (i > 0 && covers(faces_[i - 1], cps_[i])) {
      faces_[i] = faces_[i - 1];
    } else if (!faces_[i].face) {
      faces_[i] = fonts_.scriptFace(r, cps_[i]);
    }
  }
}

// Lays the decoded code points out into runs in visual order; returns the
// width.
int Shaper::layout(Resolved& r, FriBidiParType baseDir) {
  runs_.clear();
  order_.clear();
  placed_.clear();
  const size_t n = cps_.size();
  if (n == 0 || r.chain.empty()) return 0;

  types_.resize(n);
  brackets_.resize(n);
  levels_.resize(n);
  const FriBidiChar* text = reinterpret_cast<const FriBidiChar*>(cps_.data());
  fribidi_get_bidi_types(text, FriBidiStrIndex(n), types_.data());
  fribidi_get_bracket_types(text, FriBidiStrIndex(n), types_.data(), brackets_.data());
  FriBidiParType dir = baseDir;
  if (!fribidi_get_par_embedding_levels_ex(types_.data(), brackets_.data(), FriBidiStrIndex(n), &dir,
                                           levels_.data()))
    std::fill(levels_.begin(), levels_.end(), FriBidiLevel(baseDir == FRIBIDI_PAR_RTL ? 1 : 0));

  // Runs of one level and one face, in logical order.
  chooseFaces(r);
  for (size_t i = 0; i < n; ++i) {
    const ChainFace& cf = faces_[i];
    int level = levels_[i];
    if (runs_.empty() || runs_.back().level != level || runs_.back().face.face != cf.face ||
        runs_.back().face.synthBold != cf.synthBold) {
      runs_.push_back({i, 0, level, cf});
    }
    ++runs_.back().length;
  }

  int width = 0;
  for (Run& run : runs_) {
    hb_buffer_clear_contents(buffer_);
    hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(cps_.data()), int(n), unsigned(run.start),
                        int(run.length));
    hb_buffer_set_direction(buffer_, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer_);
    hb_shape(run.face.face->hb, buffer_, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, nullptr);
    int extra = run.face.synthBold ? boldExtra(run.face.face->pixels) : 0;
    run.firstGlyph = placed_.size();
    run.glyphCount = count;
    for (unsigned g = 0; g < count; ++g) {
      int advance = roundPixels(pos[g].x_advance);
      if (advance > 0) advance += extra;
      placed_.push_back({run.face.face, run.face.synthBold, info[g].codepoint, advance, roundPixels(pos[g].x_offset),
                         roundPixels(pos[g].y_offset)});
      width += advance;
    }
  }

  // Visual order of the runs: from the highest level down to the lowest
  // odd one, reverse every stretch of runs at that level or above.
  order_.resize(runs_.size());
  int maxLevel = 0, minOdd = 255;
  for (size_t i = 0; i < runs_.size(); ++i) {
    order_[i] = i;
    maxLevel = std::max(maxLevel, runs_[i].level);
    if (runs_[i].level & 1) minOdd = std::min(minOdd, runs_[i].level);
  }
  for (int level = maxLevel; level >= minOdd && level > 0; --level) {
    for (size_t i = 0; i < order_.size();) {
      if (runs_[order_[i]].level < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < order_.size() && runs_[order_[j]].level >= level) ++j;
      std::reverse(order_.begin() + ptrdiff_t(i), order_.begin() + ptrdiff_t(j));
      i = j;
    }
  }
  return width;
}

int Shaper::measure(WidthEntry& slot, Resolved& r, std::string_view text, Source source) {
  decode(text, source, cps_);
  int w = layout(r, baseDirection(source, r.charset));
  slot.font = &r;
  slot.source = source;
  slot.text.assign(text);
  slot.width = w;
  return w;
}

const std::vector<Placed>& Shaper::shaped(Resolved& r, std::string_view text, Source source) {
  ShapedEntry& slot = shaped_[slotOf(r, text, source, kShapedSlots)];
  if (slot.font == &r && slot.source == source && slot.text == text) return slot.glyphs;
  decode(text, source, cps_);
  layout(r, baseDirection(source, r.charset));
  slot.font = &r;
  slot.source = source;
  slot.text.assign(text);
  slot.glyphs.clear();
  for (size_t k : order_) {
    const Run& run = runs_[k];
    slot.glyphs.insert(slot.glyphs.end(), placed_.begin() + ptrdiff_t(run.firstGlyph),
                       placed_.begin() + ptrdiff_t(run.firstGlyph + run.glyphCount));
  }
  return slot.glyphs;
}

void Shaper::forget() {
  for (WidthEntry& w : widths_) w.font = nullptr;
  for (ShapedEntry& e : shaped_) e.font = nullptr;
}

}  // namespace tk::text
