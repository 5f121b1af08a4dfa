// The launcher's process entry: the launcher on the desktop backend, in a
// window of its form's own size, shut down in order before the process
// ends; everything else is in setupMain.
#include "setup/program.h"
#include "toolkit/application.h"
#include "toolkit/heap.h"
#include "toolkit/sdl/sdl_backend.h"

int main() {
  tk::useTightHeap();
  return tk::runOnDesktop("setup", tk::WindowMode::Forms, [](std::unique_ptr<tk::Backend> backend) {
    tk::Application::install(std::move(backend));
    struct Shutdown {
      ~Shutdown() { tk::Application::shutdown(); }
    } shutdown;
    return setupMain();
  });
}
