#pragma once
// Colours as red, green, blue. Pixels are stored as 0x00RRGGBB.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tk {

struct Color {
  uint8_t r = 0, g = 0, b = 0;
  constexpr uint32_t pixel() const { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b; }
  static constexpr Color fromPixel(uint32_t p) {
    return {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
  }
  // A colour written as $BBGGRR, the way the stored descriptions of the
  // original platform write them.
  static constexpr Color fromBGR(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16)}; }
  friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color maroon{128, 0, 0};
inline constexpr Color blue{0, 0, 255};
inline constexpr Color red{255, 0, 0};
inline constexpr Color navy{0, 0, 128};
inline constexpr Color fuchsia{255, 0, 255};
inline constexpr Color green{0, 128, 0};
inline constexpr Color gray{128, 128, 128};
inline constexpr Color silver{192, 192, 192};
// System colours, fixed: a light scheme in which every text colour the
// stored descriptions put on a system colour stays readable (the selection
// is a light blue under dark text, so that blue or maroon text on it reads).
inline constexpr Color windowText{0, 0, 0};
inline constexpr Color window{255, 255, 255};
inline constexpr Color highlight{166, 202, 240};
inline constexpr Color highlightText{0, 0, 0};
inline constexpr Color btnHighlight{255, 255, 255};
inline constexpr Color btnFace{212, 208, 200};
inline constexpr Color btnShadow{128, 128, 128};
inline constexpr Color infoBk{255, 255, 225};
}  // namespace colors

// Parses a colour name ("black", "clMaroon", "highlight"), "#RRGGBB" or "$BBGGRR".
std::optional<Color> parseColor(std::string_view text);

}  // namespace tk
