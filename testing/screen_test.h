#pragma once
// The screen tests' fixture: a content folder of the test's own (files
// written by the test, or the generated demonstration content linked in),
// the stored forms with artwork only where a test supplies it, the program's
// shared state as a program start leaves it, and the headless driver opened
// on the folder, with the roads a user takes to a screen, what the screen
// shows and the error boxes. The shell's, readers' and browsers' tests and
// the damaged-content table build on it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "testing/content_folder.h"
#include "toolkit/bitmap.h"
#include "toolkit/driver.h"

namespace testkit {

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest();
  ~ScreenTest() override;

  ContentFolder& content() { return content_; }
  std::filesystem::path contentDir() const { return content_.root(); }
  // The titles a program start reads from the titles file, named "T1" ..
  // "T120" for screens opened without the program's start.
  static void nameTitles();

  // A resource folder of this test's own beside the stored forms, made at
  // the first call and the resource root from then on; artwork for a form's
  // stored picture and a stored cursor of the given number in it.
  std::filesystem::path ownResources();
  void addArt(const std::string& formClass, const std::string& picture, const tk::Bitmap& bmp);
  void addCursor(int number);

  // The driver on the content folder (made once).
  void startDriver();
  // The whole program started; its loop idle.
  void start();
  // The program started and its introduction skipped by Esc: the main menu.
  void toMainMenu();
  // A click on main menu tile `tag` (1 to 9), then `settle` ms of the loop.
  void openTile(int tag, int settle = 0);
  // A click on a control (or a desktop point), then `settle` ms of the loop for what it opens (a
  // second click on it later is no double click).
  void tap(const std::string& form, const std::string& control, int settle = 600);
  void tap(tk::Point desktop, int settle = 600);
  // Opens a screen by class name, as a hotspot does, with the hand-over
  // values as they stand.
  void open(const std::string& cls);

  // The form variable's name of a screen class ("Tfrm01" -> "frm01").
  static std::string formName(const std::string& cls) { return cls.substr(1); }
  // The name of the topmost form shown ("" when none is).
  std::string top() const;
  // The desktop point of a form's client point.
  tk::Point onForm(const std::string& form, tk::Point client) const;

  // Runs f on the loop as an event handler runs (an error it raises shows
  // in the error box).
  void act(const std::function<void()>& f);
  // Closes every box shown.
  void dismissBoxes();
  // The boxes shown, once those of the menu music and the introduction's
  // video (not in a test's own folder) are closed.
  std::vector<std::string> ourBoxes();
  // The first box shown since the driver started holds the error (none was
  // shown: empty); the boxes are closed.
  void expectFirstBox(const std::string& error);

  std::unique_ptr<tk::TestDriver> d;

 private:
  ContentFolder content_{"screen-content"};
  std::unique_ptr<ContentFolder> res_;
};

}  // namespace testkit
