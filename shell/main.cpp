// The main program's process entry: the program on the desktop backend.
#include <cstdio>
#include <exception>

#include "shell/main.h"
#include "toolkit/sdl/sdl_backend.h"

int main() {
  // First, before the display starts: while the media decoder's libraries
  // load, which begins then, no thread can be started.
  preloadStartupPictures();
  try {
    return runTulma(tk::makeSdlBackend());
  } catch (const std::exception& e) {
    // Only a desktop that cannot be opened at all gets here.
    std::fprintf(stderr, "tulma: %s\n", e.what());
    return 1;
  }
}
