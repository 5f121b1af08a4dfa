// The main program's process entry: the program on the desktop backend, in
// one window over the whole desktop, which its backdrop covers.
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
  return tk::runOnDesktop("tulma", tk::WindowMode::Desktop, runTulma);
}
