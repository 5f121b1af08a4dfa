#pragma once
// Line breaking at a pixel width in a font, shared by the memo and the label.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/font.h"

namespace tk {

// CR LF (or LF, or CR) always breaks; with word wrap, a line breaks before
// the word that would run past the width, the blank staying at the end of the
// earlier line, and a word wider than the width is split where it stops
// fitting. A trailing break adds no empty line; an empty text has no lines.
std::vector<std::string> breakLines(std::string_view text, const Font& font, int width, bool wordWrap);
// The same with the widths of byte strings given by measure.
std::vector<std::string> breakLines(std::string_view text, int width, bool wordWrap,
                                    const std::function<int(std::string_view)>& measure);

}  // namespace tk
