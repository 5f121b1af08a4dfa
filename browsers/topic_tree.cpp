// TopicTree: a topic tree index, its titles, levels and columns.
#include "browsers/topic_tree.h"

#include <algorithm>

#include "toolkit/errors.h"

namespace browsers {

// Widths other than 40, 48 and 64 fall back to the 32-character layout, so layoutOf(56) gives
// kLayout32.
const TreeLayout& layoutOf(int width) {
  switch (width) {
    case 40: return kLayout40;
    case 48: return kLayout48;
    case 64: return kLayout64;
    default: return kLayout32;
  }
}

// The layout is kept before the index is read, so a failing read leaves this layout in place with
// an empty index.
void TopicTree::openIndex(std::string_view indexFile, const TreeLayout& layout) {
  layout_ = &layout;
  index_.load(indexFile, layout.width);
}

void TopicTree::openTitles(std::string_view titleFile) { titles_.open(titleFile); }

void TopicTree::load(std::string_view titlePrefix, const TreeLimits& limits, const std::function<void()>& onTopRecord) {
  allTitles_.clear();
  levels_.clear();
  first_.clear();
  const int inFile = index_.count();
  // A negative record limit counts as 0; with 600 records in the file and limits.records 500, n is
  // 500 and overCapacity_ is set.
  const int n = std::min(inFile, std::max(limits.records, 0));
  overCapacity_ = n < inFile;
  allTitles_.reserve(size_t(n));
  levels_.reserve(size_t(n));
  for (int r = 1; r <= n; ++r) {
    // Fields past layout_->converted stay 0, and converting every field in 1..converted lets a bad
    // field end the load at this record.
    int32_t fields[8] = {};
    for (int k = 1; k <= layout_->converted; ++k) fields[k - 1] = index_.field(r - 1, k);
    const int32_t offset = fields[layout_->titleOffset - 1];
    const int32_t length = fields[layout_->titleLength - 1];
    const int32_t level = fields[layout_->level - 1];
    // A level outside 1..10 has no column; the tree ends before it.
    if (level < 1 || level > kLevels) throw tk::RangeError();
    std::string title(titlePrefix);
    title += titles_.read(offset, length);
    allTitles_.push_back(title);
    levels_.push_back(int8_t(level));
    if (level == 1) {
      if (int(first_.size()) < limits.firstColumn) {
        // The title was copied into allTitles_ above, so it can be moved here.
        first_.push_back({std::move(title), r});
      } else {
        // A level-1 topic past the first-column capacity stays in allTitles_ and levels_ and can
        // still be reached by record number.
        overCapacity_ = true;
      }
      // This runs for every level-1 record, including those left out of first_.
      if (onTopRecord) onTopRecord();
    }
  }
}

const std::string& TopicTree::title(int n) const {
  // The static empty string keeps the returned reference valid for an out-of-range n.
  static const std::string none;
  return n >= 1 && n <= count() ? allTitles_[size_t(n - 1)] : none;
}

int TopicTree::level(int n) const { return n >= 1 && n <= count() ? levels_[size_t(n - 1)] : 0; }

// The scan ends at the first record of level c or less (the end of n's subtree) and skips deeper
// levels. With levels 1,2,3,2,1, n=1 and c=1, it returns records 2 and 4.
std::vector<TopicItem> TopicTree::children(int n, int c, int limit, bool* more) const {
  std::vector<TopicItem> out;
  if (more) *more = false;
  if (n < 1) return out;
  for (int m = n + 1; m <= count(); ++m) {
    const int l = level(m);
    if (l <= c) break;
    if (l != c + 1) continue;
    if (int(out.size()) >= limit) {
      if (more) *more = true;
      break;
    }
    out.push_back({allTitles_[size_t(m - 1)], m});
  }
  return out;
}

bool TopicTree::hasChildren(int n, int c) const {
  // In pre-order, a first child directly follows its parent, so only record n + 1 is checked.
  return c < kLevels && n >= 1 && n + 1 <= count() && level(n + 1) == c + 1;
}

}  // namespace browsers
