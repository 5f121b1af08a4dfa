// Fuzz target: the titles file of any bytes (any line ends, byte 26, more
// lines than the table holds).

#include "fuzz/common.h"
#include "shell/titles.h"
#include "shell/un1.h"
#include "toolkit/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeFile("data/veram002", data, size);
  for (auto& t : un1::Titles) t.clear();
  try {
    shell::loadTitles();
  } catch (const tk::Error&) {
  }
  size_t total = 0;
  for (const auto& t : un1::Titles) total += t.size();
  if (total > size) __builtin_trap();
  return 0;
}
