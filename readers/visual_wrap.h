#pragma once
// Wraps a caption stored in visual order onto two lines: words are moved
// from the front of the string (the end of the reading) to a second line, so
// that the reading start stays on the first line.

#include <functional>
#include <string>
#include <string_view>

#include "toolkit/controls.h"

namespace readers {

using MeasureText = std::function<int(std::string_view)>;

// The caption as wrapped for a label of the given width: unchanged when it
// fits; otherwise the rest, CR LF, and the moved words (each with its
// blank), which are none when the caption has no blank to move.
std::string visualWrap(std::string_view caption, int width, const MeasureText& measure);

// Wraps the label's caption, measured in the label's font.
void visualWrap(tk::Label& label);

}  // namespace readers
