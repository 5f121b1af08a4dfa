// Decoding of texts to code points through the code pages.

#include "toolkit/text/decoding.h"

#include "toolkit/codepages.h"

namespace tk::text {

void decode(std::string_view text, Source source, std::u32string& out) {
  out.clear();
  if (source == Source::Utf8) {
    codepages::appendUtf32(text, out);
    std::erase_if(out, [](char32_t c) { return c == 13 || c == 10; });
    return;
  }
  for (unsigned char b : text) {
    if (b == 13 || b == 10) continue;
    out.push_back(source == Source::Bytes1256 ? codepages::cp1256(b) : codepages::cp1252(b));
  }
}

}  // namespace tk::text
