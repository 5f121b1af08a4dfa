#pragma once
// The two Windows code pages of the ordinary fonts, byte by byte: the text
// engine decodes bytes straight into code points with these.

#include <cstdint>
#include <string>
#include <string_view>

namespace tk::codepages {

// The character of a Windows-1256 (Arabic) byte.
char32_t cp1256(unsigned char b);
// The character of a Windows-1252 (Western) byte. The five bytes without a
// character map to the control character of the same value.
char32_t cp1252(unsigned char b);
// Appends the characters of UTF-8 text to out (see utf8ToUtf32).
void appendUtf32(std::string_view utf8, std::u32string& out);

}  // namespace tk::codepages
