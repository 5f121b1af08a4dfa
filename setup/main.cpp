// The launcher's process entry; everything else is in setupMain.
#include <cstdio>
#include <exception>

#include "setup/program.h"

int main() {
  try {
    return setupMain();
  } catch (const std::exception& e) {
    // Only a desktop that cannot be opened at all gets here.
    std::fprintf(stderr, "setup: %s\n", e.what());
    return 1;
  }
}
