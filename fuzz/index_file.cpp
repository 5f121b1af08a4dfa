// Fuzz target: an index file of any bytes read with each record width, every
// field of every record converted, and the file as a range table over itself.

#include "fuzz/common.h"
#include "readers/index_file.h"
#include "toolkit/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int width = 8 * (1 + data[0] % 8);
  fuzz::writeFile("data/index", data + 1, size - 1);
  readers::IndexFile f;
  try {
    f.load("data\\INDEX", width);
  } catch (const tk::Error&) {
    return 0;
  }
  const int fields = width / readers::IndexFile::kFieldWidth;
  for (int r = -1; r <= f.count() && r < 64; ++r)
    for (int k = 0; k <= fields + 1; ++k) {
      try {
        (void)f.field(r, k);
      } catch (const tk::Error&) {
      }
    }
  readers::IndexFile ranges;
  ranges.load("data\\index", 16);
  for (int r = 0; r < ranges.count() && r < 64; ++r) {
    try {
      (void)readers::rangeEntries(ranges, r, f);
    } catch (const tk::Error&) {
    }
  }
  return 0;
}
