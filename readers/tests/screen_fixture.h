#pragma once
// What the readers' screen tests add to the screen tests' fixture
// (testing/): the title lists' and viewers' data files written byte for byte,
// the list screens' search pictures, and the titles named for screens opened
// without the program's start.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/content_folder.h"
#include "testing/screen_test.h"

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

class ScreenTest : public testkit::ScreenTest {
 protected:
  ScreenTest() { nameTitles(); }

  // A title index of the given layout ('o' offset, 'l' length, 'k' key,
  // 'c' category; one letter per field) and its titles file.
  void writeList(const std::string& index, const std::string& titles, const std::string& layout,
                 const std::vector<Entry>& entries);
  // A topic index, section index (S pairs) and text file.
  void writeViewer(const std::string& topicIndex, const std::string& sectionIndex, const std::string& text,
                   int sections, const std::vector<Topic>& topics);
  // The search button pictures of the list screens.
  void writeSearchPictures();

  // The roads from the main menu: the program started on the content folder
  // and past its introduction (the errors of the video and music, not in a
  // test's folder, dismissed); a main menu tile clicked and what it opens
  // settled.
  void startProgram();
  void clickTile(int tile) { openTile(tile, 600); }
};

}  // namespace readers::testing
