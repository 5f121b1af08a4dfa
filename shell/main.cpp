// The main program's process entry; everything else is in tulmaMain.
#include <cstdio>
#include <exception>

#include "shell/main.h"

int main() {
  try {
    return tulmaMain();
  } catch (const std::exception& e) {
    // Only a desktop that cannot be opened at all gets here.
    std::fprintf(stderr, "tulma: %s\n", e.what());
    return 1;
  }
}
