#pragma once
// Texts decoded to code points by where they come from: Windows-1252 or Windows-1256 bytes, or UTF-8.

#include <string>
#include <string_view>

#include "toolkit/font.h"

namespace tk::text {

enum class Source { Bytes1252, Bytes1256, Utf8 };

// Where the bytes of a text in a font of the character set come from.
inline Source sourceOf(Charset c) { return c == Charset::Arabic ? Source::Bytes1256 : Source::Bytes1252; }

// The code points of the text into out, CR and LF left out.
void decode(std::string_view text, Source source, std::u32string& out);

}  // namespace tk::text
