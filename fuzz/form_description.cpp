// Fuzz target: a stored form description of any text loaded into a form
// (kinds, properties, parents, pictures, handlers), on the headless backend.

#include <fcntl.h>
#include <sys/stat.h>

#include <memory>

#include "fuzz/common.h"
#include "toolkit/application.h"
#include "toolkit/driver.h"
#include "toolkit/errors.h"
#include "toolkit/form.h"

namespace {

tk::TestDriver& driver() {
  static std::unique_ptr<tk::TestDriver> d = [] {
    std::filesystem::create_directories(fuzz::scratch() / "res" / "forms");
    tk::setResourceRoot((fuzz::scratch() / "res").string());
    return std::make_unique<tk::TestDriver>(fuzz::scratch().string());
  }();
  return *d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tk::TestDriver& d = driver();
  fuzz::writeFile("res/forms/TFuzz.form", data, size);
  // Descriptions are kept while their file's time and size stay the same:
  // every input gets a time of its own.
  static long long n = 0;
  ++n;
  const struct timespec times[2] = {{n, 0}, {n, 0}};
  ::utimensat(AT_FDCWD, (fuzz::scratch() / "res/forms/TFuzz.form").c_str(), times, 0);
  d.run([] {
    tk::Form form("TFuzz");
    try {
      form.load();
    } catch (const tk::Error&) {
    }
  });
  while (!d.boxes().empty()) d.dismissBox();
  return 0;
}
