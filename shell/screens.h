#pragma once
// Opening screens by class name. Each screen module registers how to open
// its screen; a hotspot whose screen is not built into the program opens
// nothing.

#include <functional>
#include <string>

#include "toolkit/application.h"

namespace shell {

// Creates the screen, stores it in its form variable, shows it and has it
// repaint at once.
using ScreenOpener = std::function<void()>;

void registerScreen(const std::string& className, ScreenOpener open);
// Opens the screen; false when no screen of that class is built in.
bool openScreen(const std::string& className);
bool hasScreen(const std::string& className);

// The modeless opening of a screen: created with no owner into its form
// variable, shown without waiting and painted at once, so that its pictures
// are drawn before the opener's handler goes on.
template <class T>
T* open(T*& var) {
  tk::app().openForm(var);
  var->show();
  var->repaint();
  return var;
}

// The modal opening (the credits card and the search dialog): the opener
// waits until the screen is closed.
template <class T>
int openModal(T*& var) {
  tk::app().openForm(var);
  return var->showModal();
}

// From a screen's destructor: its form variable no longer names it.
template <class T>
void forget(T*& var, const T* self) {
  if (var == self) var = nullptr;
}

// Registers a screen at program start:
//   REGISTER_SCREEN(Tfrm12, [] { shell::open(frm12); });
#define REGISTER_SCREEN(cls, opener) \
  static const bool cls##_registered_ = (::shell::registerScreen(#cls, opener), true)

}  // namespace shell
