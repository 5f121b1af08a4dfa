#pragma once
// The entry of the main program: registers the program's cursors and display
// fonts, names the application, creates the backdrop, the introductory
// screen and the main menu, runs the message loop, and removes the fonts
// again when the loop ends. Returns the process's exit code.

int tulmaMain();
