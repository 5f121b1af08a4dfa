#pragma once
// The desktop backend: one SDL window, over the whole desktop or over the
// forms shown, the sound device, and the terminating signals turned into the
// end of the loop. The program's entry installs it (tk::Application::install).

#include <functional>
#include <memory>
#include <stdexcept>

#include "toolkit/backend.h"

namespace tk {

// No display could be opened; the message says why and what to set.
class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Opens the display; throws NoDisplay when there is none to open. The
// drivers that show nothing (dummy, offscreen) are taken only when
// SDL_VIDEODRIVER names them.
// startBeside, when given, starts the program's own start-up threads: it is
// called once the display has started, before the window is made and before
// the media decoder's libraries begin to load. No other thread may run while
// the display starts: on X11 its start may fork a helper (the session bus's
// autolaunch, where no session bus is known), and a child forked while
// another thread is inside the memory allocator can wait for that
// allocator's lock for ever (the sanitizers' allocator is not made safe
// across a fork), and the display's start waits for the child.
std::unique_ptr<Backend> makeSdlBackend(WindowMode mode = WindowMode::Desktop,
                                        const std::function<void()>& startBeside = {});

// A program's process entry on the desktop: runs `run` on the backend opened
// in the given mode (with startBeside as above), and returns its exit code.
// When no display can be opened it prints "<program>: <why>" on standard
// error and returns 1.
int runOnDesktop(const char* program, WindowMode mode, const std::function<int(std::unique_ptr<Backend>)>& run,
                 const std::function<void()>& startBeside = {});

}  // namespace tk
