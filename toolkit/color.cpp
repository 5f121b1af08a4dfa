/*
 * Turns colour text into a Color, giving nullopt for anything it does not know.
 */
#include "toolkit/color.h"

#include "toolkit/strings.h"

#include <cctype>
#include <string>

namespace tk {

std::optional<Color> parseColor(std::string_view text) {
  std::string s(text);
  if (s.empty()) return std::nullopt;
  if (s[0] == '#' || s[0] == '$') {
    // Only a sign and exactly six hex digits pass, so stoul below cannot throw; "$0000FF" goes
    // through fromBGR to red 255, green 0, blue 0.
    if (s.size() != 7) return std::nullopt;
    for (size_t i = 1; i < 7; ++i)
      if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
    uint32_t v = uint32_t(std::stoul(s.substr(1), nullptr, 16));
    return s[0] == '#' ? Color::fromPixel(v) : Color::fromBGR(v);
  }
  // The text passes through lowerAscii, and one leading "cl" is dropped before it is matched
  // against the lowercase table, so "clMaroon" matches "maroon"; a name not in the table gives
  // nullopt.
  std::string n = lowerAscii(s);
  if (n.rfind("cl", 0) == 0) n = n.substr(2);
  struct Named { const char* name; Color c; };
  static const Named table[] = {
      {"black", colors::black}, {"white", colors::white}, {"yellow", colors::yellow},
      {"maroon", colors::maroon}, {"blue", colors::blue}, {"red", colors::red},
      {"navy", colors::navy}, {"fuchsia", colors::fuchsia}, {"green", colors::green},
      {"gray", colors::gray}, {"silver", colors::silver}, {"lime", {0, 255, 0}},
      {"aqua", {0, 255, 255}}, {"teal", {0, 128, 128}}, {"olive", {128, 128, 0}},
      {"purple", {128, 0, 128}}, {"windowtext", colors::windowText}, {"window", colors::window},
      {"highlight", colors::highlight}, {"highlighttext", colors::highlightText},
      {"btnhighlight", colors::btnHighlight}, {"btnface", colors::btnFace},
      {"btnshadow", colors::btnShadow}, {"infobk", colors::infoBk},
  };
  for (const Named& e : table)
    if (n == e.name) return e.c;
  return std::nullopt;
}

}  // namespace tk
