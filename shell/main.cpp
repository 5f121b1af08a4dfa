// The main program's process entry: the program on the desktop backend.
#include <cstdio>
#include <exception>

#include "shell/main.h"
#include "toolkit/heap.h"
#include "toolkit/sdl/sdl_backend.h"

int main() {
  tk::useTightHeap();
  // The intro's pictures load on a worker thread while the display starts
  // and the cursors load. It starts first: while the media decoder's
  // libraries load, which begins as the display has started, no thread can
  // be started.
  preloadStartupPictures();
  try {
    return runTulma(tk::makeSdlBackend());
  } catch (const std::exception& e) {
    // Only a desktop that cannot be opened at all gets here.
    std::fprintf(stderr, "tulma: %s\n", e.what());
    return 1;
  }
}
