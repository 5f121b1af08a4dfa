#pragma once
// What the shell's tests add to the screen tests' fixture (testing/): the
// content folder the program starts on (titles, credits, media and the
// section menus' back button pictures, each of which a test can leave out),
// a resource folder of the test's own, and the main menu reached by the
// road a user takes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/main.h"
#include "testing/bitmaps.h"
#include "testing/screen_test.h"

namespace shelltest {

namespace fs = std::filesystem;

// The test-support library's pictures (testing/bitmaps.h).
using testkit::cellColor;
using testkit::cellSheet;
using testkit::positionPicture;
void writeBmp(const fs::path& file, const tk::Bitmap& bmp);
void writeFile(const fs::path& file, const std::string& bytes);
// n lines "line 1" .. "line n", each ended by CR LF.
std::string numberedLines(int n);

// The content folder of a test: data, data1, the media and the section
// menus' back button pictures.
struct Content {
  bool titles = true;     // a titles file of 101 lines
  bool video = true;      // data1\veram.avi
  bool music = true;      // data1\veram.wav
  bool backPictures = true;
  bool credits = true;    // a credits file of 3 lines
};

class ShellTest : public testkit::ScreenTest {
 protected:
  // Builds the content folder and the resource folder; call before start().
  void prepare(const Content& c = {});
  // Starts the program, skips the intro and waits for the main menu.
  void toMainMenu();
};

}  // namespace shelltest
