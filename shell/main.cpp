// The main program's process entry: the program on the desktop backend.
#include <cstdio>
#include <exception>

#include "shell/main.h"
#include "toolkit/heap.h"
#include "toolkit/sdl/sdl_backend.h"

int main() {
  tk::useTightHeap();
  try {
    // The intro's pictures load on a worker thread while the window opens
    // and the cursors load. It starts as soon as the display has started
    // (no thread may run while it starts, sdl_backend.h), and before the
    // media decoder's libraries load (while they load, no thread can be
    // started).
    return runTulma(tk::makeSdlBackend(preloadStartupPictures));
  } catch (const std::exception& e) {
    // Only a desktop that cannot be opened at all gets here.
    std::fprintf(stderr, "tulma: %s\n", e.what());
    return 1;
  }
}
