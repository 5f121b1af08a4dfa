#pragma once
// The desktop backend: one SDL window standing for the desktop, the sound
// device, and the terminating signals turned into the end of the loop. The
// program's entry installs it (tk::Application::install).

#include <memory>

#include "toolkit/backend.h"

namespace tk {

// Opens the display; throws std::runtime_error when it cannot be opened.
std::unique_ptr<Backend> makeSdlBackend();

}  // namespace tk
