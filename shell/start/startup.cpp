// The start and end of the main program, in their order.
#include <exception>

#include "shell/menus/Kova1.h"
#include "shell/start/Unit6.h"
#include "shell/start/first.h"
#include "shell/kit.h"
#include "shell/main.h"
#include "toolkit/files.h"
#include "toolkit/text.h"

namespace {

inline constexpr const char* kApplicationTitle = "tulmav1";

// A start-up form that cannot be built has had its error shown; the program
// goes on without it.
template <class T>
void createStartupForm(T*& var) {
  try {
    tk::app().createForm(var);
  } catch (const std::exception&) {
    var = nullptr;
  }
}

}  // namespace

int tulmaMain() {
  tk::Application& app = tk::app();
  // The cursor table: "1", "2", ... until the first that is not stored.
  app.loadCursorResources();
  // The display fonts, for the length of the run; a missing file only means
  // that another face stands in for them.
  tk::TextEngine& text = tk::TextEngine::instance();
  for (const char* file : shell::kDisplayFontFiles) text.addFontFile(tk::hostPath(file));
  // Font smoothing needs no switch: the toolkit always draws text smoothed.
  app.title = kApplicationTitle;
  app.useStoredIcon();
  // The backdrop first, so that it is the main form.
  createStartupForm(Form6);
  createStartupForm(firstflc);
  createStartupForm(fkova1);
  app.run();
  for (const char* file : shell::kDisplayFontFiles) text.removeFontFile(tk::hostPath(file));
  return 0;
}

// The main menu, made behind the intro, decodes its own pictures as it first
// shows, once the intro's have gone.
void preloadStartupPictures() { tk::Form::preloadPictures({"Tfirstflc"}); }

int runTulma(std::unique_ptr<tk::Backend> backend) {
  tk::Application::install(std::move(backend));
  struct Shutdown {
    ~Shutdown() { tk::Application::shutdown(); }
  } shutdown;
  return tulmaMain();
}
