#pragma once
// Opening screens by class name. Each screen module registers how to open
// its screen; a hotspot whose screen is not built into the program opens
// nothing.

#include <functional>
#include <string>
#include <vector>

#include "toolkit/application.h"

namespace shell {

// Creates the screen, stores it in its form variable, shows it and has it
// repaint at once.
using ScreenOpener = std::function<void()>;

// Returns true, so that a registration can initialise a constant.
bool registerScreen(const std::string& className, ScreenOpener open, bool modal = false);
// Opens the screen; false when no screen of that class is built in.
bool openScreen(const std::string& className);
bool hasScreen(const std::string& className);
// The classes of every screen built in, by name; modeless ones only unless asked.
std::vector<std::string> screenClasses(bool withModal = false);

// The modeless opening of a screen: created into its form variable, shown without waiting and painted at once, so that its pictures
// are drawn before the opener's handler goes on.
template <class T>
T* open(T*& var) {
  tk::app().createForm(var);
  var->show();
  var->repaint();
  return var;
}

// The modal opening (the credits card and the search dialog): the opener
// waits until the screen is closed.
template <class T>
int openModal(T*& var) {
  tk::app().createForm(var);
  return var->showModal();
}

}  // namespace shell

// Declares a screen, after its class: its form variable (cleared by the
// application when the screen is freed) and how it is opened by class name.
//   DECLARE_SCREEN(Tfrm12, frm12);        opened modeless over its opener
//   DECLARE_MODAL_SCREEN(Tfrm22, frm22);  shown modally, the opener waits
#define DECLARE_SCREEN(cls, var) DECLARE_SCREEN_OPENED_BY_(cls, var, ::shell::open, false)
#define DECLARE_MODAL_SCREEN(cls, var) DECLARE_SCREEN_OPENED_BY_(cls, var, ::shell::openModal, true)
#define DECLARE_SCREEN_OPENED_BY_(cls, var, how, modal) \
  inline cls* var = nullptr;                             \
  inline const bool cls##_registered_ = ::shell::registerScreen(#cls, [] { how(var); }, modal)
