#pragma once
// A topic tree index in memory: the topics of one tree in pre-order, each
// with its title and level, the level-1 topics that form the first column,
// the children of a topic and the has-children test of its row icon.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "readers/index_file.h"
#include "readers/text_source.h"

namespace browsers {

inline constexpr int kLevels = 10;

// Where the fields of one record layout lie (fields counted from 1).
struct TreeLayout {
  int width;        // W: characters of a record
  int titleOffset;  // field of the title's byte offset
  int titleLength;  // field of the title's length
  int level;        // field of the level, 1..10
  int converted;    // fields 1..converted are converted when the tree is built
};

// The four layouts; layoutOf(W) picks one by its width (32 when unknown).
inline constexpr TreeLayout kLayout32{32, 1, 2, 3, 4};  // + range row
inline constexpr TreeLayout kLayout40{40, 1, 2, 3, 5};  // + first page, last page
inline constexpr TreeLayout kLayout48{48, 2, 3, 6, 6};  // reserved, title, body offset and length, level
inline constexpr TreeLayout kLayout64{64, 2, 3, 6, 6};  // as 48, + last clip, first clip
const TreeLayout& layoutOf(int width);

// The capacities a screen holds: records, items of column 1, items of each
// of columns 2..10.
struct TreeLimits {
  int records = 500;
  int firstColumn = 50;
  int column = 50;
};

// One row of a column: a topic's title and its record number (from 1), the
// identity of a topic everywhere in the browsers.
struct TopicItem {
  std::string title;
  int record = 0;
};

class TopicTree {
 public:
  // The index line, read whole (at the screen's creation). Raises
  // FileOpenError when it cannot be read; the tree is then empty.
  void openIndex(std::string_view indexFile, const TreeLayout& layout);
  // The titles' text file, opened read-only and shared and kept open; a file
  // that does not open gives empty titles.
  void openTitles(std::string_view titleFile);

  // Builds the tree from the index in one pass in file order (at show):
  // converts the fields of every record, reads its title (with the prefix in
  // front), stores its level, and adds a level-1 topic to the first column;
  // onTopRecord runs after each level-1 topic. Records past limits.records
  // and level-1 topics past limits.firstColumn are not held.
  // Raises, at the first record that fails, ConvertError for a field that
  // is not a number, RangeError for a negative title length or a level
  // outside 1..10; the records before it stay loaded.
  void load(std::string_view titlePrefix, const TreeLimits& limits, const std::function<void()>& onTopRecord = {});

  // Records held (whole records of the index line, at most limits.records).
  int count() const { return int(levels_.size()); }
  // Whole records of the index line.
  int recordsInFile() const { return index_.count(); }
  // Whether load() left records or level-1 topics out for the capacities.
  bool overCapacity() const { return overCapacity_; }

  // Title and level of record n (1..count()); empty and 0 outside.
  const std::string& title(int n) const;
  int level(int n) const;
  const std::vector<TopicItem>& firstColumn() const { return first_; }

  // The items of column c + 1 for record n shown in column c: the records
  // after n of level c + 1 up to the first record of level c or less, at
  // most `limit` of them; *more is set when there were more.
  std::vector<TopicItem> children(int n, int c, int limit, bool* more = nullptr) const;
  // Whether record n, shown in column c, has children: the next record
  // exists and is of level c + 1. Never true in column 10.
  bool hasChildren(int n, int c) const;

  // Field k of record n (from 1), read from the index line now. Raises
  // ConvertError for a field that is not a number, including every field of
  // a record outside the file.
  int32_t field(int n, int k) const { return index_.field(n - 1, k); }
  // Fields a and b of record n, converted in that order.
  std::pair<int32_t, int32_t> fields(int n, int a, int b) const { return index_.fields(n - 1, a, b); }

  const TreeLayout& layout() const { return *layout_; }
  const readers::IndexFile& index() const { return index_; }

 private:
  const TreeLayout* layout_ = &kLayout32;
  readers::IndexFile index_;
  readers::TextSource titles_;
  std::vector<std::string> allTitles_;
  std::vector<int8_t> levels_;
  std::vector<TopicItem> first_;
  bool overCapacity_ = false;
};

}  // namespace browsers
