#pragma once
// What the screen tests share: a content folder of byte-exact data files
// written by the test, the forms without artwork, and the headless driver.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/content_folder.h"
#include "toolkit/driver.h"

namespace readers::testing {

// The 8-character field of an index value.
inline std::string f8(long long v) { return testkit::field(v); }

// A title of a list with the fields its record carries.
struct Entry {
  std::string title;
  int key = 0;
  int category = 0;
};

// A topic of a viewer: its sections' texts (nullopt: the pair is 0, 0), laid
// after a lead line so that no section starts at 0.
using Topic = std::vector<std::optional<std::string>>;

// n lines "<tag> 1" .. "<tag> n" joined by CR LF.
std::string lines(const std::string& tag, int n);

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest();
  ~ScreenTest() override;

  testkit::ContentFolder& content() { return content_; }
  // A title index of the given layout ('o' offset, 'l' length, 'k' key,
  // 'c' category; one letter per field) and its titles file.
  void writeList(const std::string& index, const std::string& titles, const std::string& layout,
                 const std::vector<Entry>& entries);
  // A topic index, section index (S pairs) and text file.
  void writeViewer(const std::string& topicIndex, const std::string& sectionIndex, const std::string& text,
                   int sections, const std::vector<Topic>& topics);
  // The search button pictures of the list screens.
  void writeSearchPictures();

  // Starts the driver in the content folder.
  void startDriver();
  // Opens a screen by class name with the hand-over values given.
  void open(const std::string& cls);
  std::string top() const;

  // The roads from the main menu: the program started on the content folder
  // and past its introduction (the errors of the video and music, not in a
  // test's folder, dismissed); a main menu tile clicked.
  void startProgram();
  void clickTile(int tile);
  // The boxes shown, once those of the menu music are closed.
  std::vector<std::string> ourBoxes();

  std::unique_ptr<tk::TestDriver> d;

 private:
  testkit::ContentFolder content_{"readers"};
};

}  // namespace readers::testing
