// The launcher's process entry: the launcher on the desktop backend, shut
// down in order before the process ends; everything else is in setupMain.
#include <cstdio>
#include <exception>

#include "setup/program.h"
#include "toolkit/application.h"
#include "toolkit/heap.h"
#include "toolkit/sdl/sdl_backend.h"

int main() {
  tk::useTightHeap();
  try {
    tk::Application::install(tk::makeSdlBackend());
    struct Shutdown {
      ~Shutdown() { tk::Application::shutdown(); }
    } shutdown;
    return setupMain();
  } catch (const std::exception& e) {
    // Only a desktop that cannot be opened at all gets here.
    std::fprintf(stderr, "setup: %s\n", e.what());
    return 1;
  }
}
