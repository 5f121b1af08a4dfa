// The main program's process entry: the program on the desktop backend, in
// one window over the whole desktop, which its backdrop covers.
#include "shell/main.h"
#include "toolkit/heap.h"
#include "toolkit/sdl/sdl_backend.h"

int main() {
  tk::useTightHeap();
  // The intro's pictures load on a worker thread while the window opens
  // and the cursors load. It starts as soon as the display has started (no
  // thread may run while it starts, sdl_backend.h), and before the media
  // decoder's libraries load (while they load, no thread can be started).
  return tk::runOnDesktop("tulma", tk::WindowMode::Desktop, runTulma, preloadStartupPictures);
}
