// The launcher's program entry: no command line, no title of its own.
#include "setup/program.h"

#include <exception>

#include "setup/Unit1.h"
#include "toolkit/application.h"

int setupMain() {
  tk::Application& app = tk::app();
  // With no title set, the error box is captioned with the program's name.
  app.programName = "setup";
  app.useStoredIcon();
  try {
    app.createForm(Form1);
  } catch (const std::exception&) {
    // The error box has shown why; without its form there is nothing to run.
    return 0;
  }
  app.run();
  return 0;
}
