#pragma once
// The entry of the main program: registers the program's cursors and display
// fonts, names the application, creates the backdrop, the introductory
// screen and the main menu, runs the message loop, and removes the fonts
// again when the loop ends. Returns the process's exit code.

int tulmaMain();

#include <memory>

#include "toolkit/backend.h"

// The whole run of the program on a backend: installs it, runs tulmaMain,
// and shuts the application down in order (screens, then sound and display)
// before it returns, whatever ended the loop. Returns the exit code.
int runTulma(std::unique_ptr<tk::Backend> backend);

// Starts decoding the intro's pictures on a worker thread, so that it
// overlaps the window's opening, the cursors and the fonts; the intro then
// finds them decoded. The entry has the desktop backend call it once the
// display has started.
void preloadStartupPictures();
