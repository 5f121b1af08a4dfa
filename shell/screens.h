#pragma once
// Opening screens by class name. Each screen module registers how to open
// its screen; a hotspot whose screen is not built into the program opens
// nothing.

#include <functional>
#include <string>

namespace shell {

// Creates the screen, stores it in its form variable, shows it and has it
// repaint at once.
using ScreenOpener = std::function<void()>;

void registerScreen(const std::string& className, ScreenOpener open);
// Opens the screen; false when no screen of that class is built in.
bool openScreen(const std::string& className);
bool hasScreen(const std::string& className);

// Registers a screen at program start:
//   REGISTER_SCREEN(Tfrm12, [] { shell::open(frm12); });
#define REGISTER_SCREEN(cls, opener) \
  static const bool cls##_registered_ = (::shell::registerScreen(#cls, opener), true)

}  // namespace shell
