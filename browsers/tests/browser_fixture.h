#pragma once
// What the browsers' tests share: topic trees and their pane files written
// byte for byte into the test's content folder, the tree icons, and ways to
// reach the engine's run-time rows.

#include <string>
#include <vector>

#include "browsers/column_browser.h"
#include "readers/tests/screen_fixture.h"

namespace browsers::testing {

using readers::testing::f8;

// A topic of a tree in file order: its level, title, and the fields its
// pane reads (range row, or body text).
struct Topic {
  int level;
  std::string title;
  int range = 0;
  std::string body;
};

// Topics of the given levels, titled "t<record>".
std::vector<Topic> levels(const std::vector<int>& ls);

class BrowserTest : public readers::testing::ScreenTest {
 protected:
  // A layout-32 tree (title offset, length, level, range row) and its titles.
  void writeTree32(const std::string& index, const std::string& titles, const std::vector<Topic>& topics);
  // A layout-48 tree (reserved, title offset, length, body offset, length,
  // level), its titles and bodies.
  void writeTree48(const std::string& index, const std::string& titles, const std::string& bodies,
                   const std::vector<Topic>& topics);
  // A range table, the number list it points into, and an article
  // catalogue (title offset and length at the given fields of W-character
  // records) with its titles file.
  void writeArticles(const std::string& ranges, const std::vector<std::pair<int, int>>& rows,
                     const std::string& numbers, const std::vector<int>& entries, const std::string& catalogue,
                     int width, int offsetField, const std::string& titles, const std::vector<std::string>& names);
  // The three tree icons, each of its own colour.
  void writeIcons();

  // The open browser of a form variable name ("frm14").
  ColumnBrowser* browser(const std::string& form) const;
  tk::Label* row(const std::string& form, int column, int r) const;
  // A click on row r (1..5) of column k, through its click handler.
  void clickRow(const std::string& form, int column, int r);
  // The captions of the rows a column shows.
  std::vector<std::string> shown(const std::string& form, int column) const;
};

}  // namespace browsers::testing
