#pragma once
// Laying a line out: one glyph a byte for symbol fonts; for ordinary text, shaping, bidirectional order, and caches.

#include <fribidi.h>
#include <hb.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/text/decoding.h"
#include "toolkit/text/font_lookup.h"

namespace tk::text {

// A glyph placed by the layout of ordinary text.
struct Placed {
  SizedFace* face;
  bool synthBold;
  uint32_t glyph;
  int advance;
  int dx;
  int dy;
};

// Width of a line in the byte layout (symbol character set): every byte is
// one glyph of the first face, placed left to right as stored.
int byteWidth(Resolved& r, std::string_view bytes);

// The ordinary layout: the text decoded to code points, levelled by the
// bidirectional algorithm, split into runs of one level and one face (a face
// that lacks a character hands it to the next face of the chain), each run
// shaped, the runs put in visual order. Every advance is rounded to whole
// pixels once, here, and drawing walks the same advances.
class Shaper {
 public:
  explicit Shaper(FontLookup& fonts);
  Shaper(const Shaper&) = delete;
  Shaper& operator=(const Shaper&) = delete;
  ~Shaper();

  // The width of the text, remembered (the line breakers ask for the same
  // widths again and again, so a remembered one is answered here).
  int width(Resolved& r, std::string_view text, Source source) {
    WidthEntry& slot = widths_[slotOf(r, text, source, kWidthSlots)];
    if (slot.font == &r && slot.source == source && slot.text == text) return slot.width;
    return measure(slot, r, text, source);
  }
  // The placed glyphs of the text in visual order, remembered.
  const std::vector<Placed>& shaped(Resolved& r, std::string_view text, Source source);
  // Forgets what is remembered, when the resolved settings go.
  void forget();

 private:
  struct Run {
    size_t start;  // into the code points
    size_t length;
    int level;
    ChainFace face;
    size_t firstGlyph = 0;  // into the placed glyphs
    size_t glyphCount = 0;
  };

  struct WidthEntry;
  // The slot of a text in a direct-mapped cache of the given size.
  static size_t slotOf(const Resolved& r, std::string_view text, Source source, size_t slots) {
    size_t h = std::hash<std::string_view>{}(text) ^ (reinterpret_cast<uintptr_t>(&r) * 0x9E3779B97F4A7C15ull) ^
               size_t(source);
    return (h ^ (h >> 29)) % slots;
  }
  int measure(WidthEntry& slot, Resolved& r, std::string_view text, Source source);
  void chooseFaces(Resolved& r);
  int layout(Resolved& r, FriBidiParType baseDir);

  FontLookup& fonts_;

  // Work buffers, kept so that steady measuring does not allocate.
  std::u32string cps_;
  std::vector<FriBidiCharType> types_;
  std::vector<FriBidiBracketType> brackets_;
  std::vector<FriBidiLevel> levels_;
  std::vector<ChainFace> faces_;
  std::vector<uint8_t> neutral_;
  std::vector<Run> runs_;
  std::vector<size_t> order_;
  std::vector<Placed> placed_;
  hb_buffer_t* buffer_ = nullptr;
  hb_unicode_funcs_t* unicode_ = nullptr;

  // Widths of ordinary text are remembered: shaping costs microseconds, and
  // the line breakers measure the same words and lines again and again.
  // Direct-mapped; an entry's string keeps its storage when it is replaced.
  struct WidthEntry {
    const Resolved* font = nullptr;
    Source source = Source::Utf8;
    std::string text;
    int width = 0;
  };
  static constexpr size_t kWidthSlots = 1024;
  std::array<WidthEntry, kWidthSlots> widths_;

  // Shaped texts are remembered the same way for drawing: screens draw the
  // same captions and lines each time they are painted or opened again.
  struct ShapedEntry {
    const Resolved* font = nullptr;
    Source source = Source::Utf8;
    std::string text;
    std::vector<Placed> glyphs;  // in visual order
  };
  static constexpr size_t kShapedSlots = 512;
  std::array<ShapedEntry, kShapedSlots> shaped_;
};

}  // namespace tk::text
