#pragma once
// The desktop backend: one SDL window standing for the desktop, the sound
// device, and the terminating signals turned into the end of the loop. The
// program's entry installs it (tk::Application::install).

#include <functional>
#include <memory>

#include "toolkit/backend.h"

namespace tk {

// Opens the display; throws std::runtime_error when it cannot be opened.
// startBeside, when given, starts the program's own start-up threads: it is
// called once the display has started, before the window is made and before
// the media decoder's libraries begin to load. No other thread may run while
// the display starts: on X11 its start may fork a helper (the session bus's
// autolaunch, where no session bus is known), and a child forked while
// another thread is inside the memory allocator can wait for that
// allocator's lock for ever (the sanitizers' allocator is not made safe
// across a fork), and the display's start waits for the child.
std::unique_ptr<Backend> makeSdlBackend(const std::function<void()>& startBeside = {});

}  // namespace tk
