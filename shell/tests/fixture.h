#pragma once
// What the shell's tests share: a content folder of their own making, a
// resource folder with the stored forms (and artwork only where a test
// supplies it), and the program run in the headless driver up to the screen
// under test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shell/main.h"
#include "testing/bitmaps.h"
#include "testing/content_folder.h"
#include "toolkit/driver.h"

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

class ShellTest : public ::testing::Test {
 protected:
  ShellTest();
  ~ShellTest() override;

  // Builds the content folder and the resource folder; call before start().
  void prepare(const Content& c = {});
  fs::path contentDir() const { return content_.dir(); }
  // Artwork for a form's stored picture, in this test's resource folder.
  void addArt(const std::string& formClass, const std::string& picture, const tk::Bitmap& bmp);
  // A stored cursor of the given number.
  void addCursor(int number);

  // Starts the whole program and waits until its loop is idle.
  void start();
  // Starts the program, skips the intro and waits for the main menu.
  void toMainMenu();
  // Opens a main menu tile (1 to 9) and returns the section menu's form name.
  void openTile(int tag);

  // The form name of a screen class ("Tfrm01" -> "frm01").
  static std::string formName(const std::string& cls) { return cls.substr(1); }
  // The desktop point of a form's client point.
  tk::Point onForm(const std::string& form, tk::Point client);
  std::string topName();

  std::unique_ptr<tk::TestDriver> d;

 private:
  testkit::ContentFolder content_{"shell-content"};
  testkit::ContentFolder res_{"shell-res"};
};

}  // namespace shelltest
