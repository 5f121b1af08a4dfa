// Fuzz target: a text file read at offsets and lengths taken from the input
// (negative, past the end, overlapping), as the viewers and lists read it.

#include <cstring>

#include "fuzz/common.h"
#include "readers/text_source.h"
#include "toolkit/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t pairs = std::min<size_t>(data[0] % 16, (size - 1) / 8);
  const uint8_t* ranges = data + 1;
  const size_t head = 1 + pairs * 8;
  fuzz::writeFile("data/text", data + head, size - head);
  readers::TextSource text("data\\text");
  for (size_t i = 0; i < pairs; ++i) {
    int32_t offset, length;
    std::memcpy(&offset, ranges + 8 * i, 4);
    std::memcpy(&length, ranges + 8 * i + 4, 4);
    try {
      const std::string got = text.read(offset, length);
      // Never more than asked, never a zero byte, never past the file.
      if (length >= 0 && got.size() > size_t(length)) __builtin_trap();
      if (got.find('\0') != std::string::npos) __builtin_trap();
      if (offset >= 0 && got.size() > 0 && uint64_t(offset) + got.size() > size - head) __builtin_trap();
    } catch (const tk::RangeError&) {
      if (length >= 0) __builtin_trap();
    }
  }
  return 0;
}
