#pragma once
// A loaded index file: one line of back-to-back records of W characters,
// every field 8 characters holding a decimal integer. The whole file is read
// at once; fields are converted when they are asked for.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace readers {

class IndexFile {
 public:
  static constexpr int kFieldWidth = 8;

  IndexFile() = default;
  IndexFile(std::string_view name, int width) { load(name, width); }

  // Reads the whole file. Its lines (ending in CR LF, LF or CR; a zero byte
  // ends the text) are kept, each followed by CR LF, as one string. Raises
  // FileOpenError when the file is missing or cannot be read; the text is
  // then empty.
  void load(std::string_view name, int width);

  int width() const { return width_; }
  // Whole records in the text, counted as the text's length div W.
  int count() const { return width_ > 0 ? int(text_.size() / size_t(width_)) : 0; }
  // Field k (from 1) of record r (from 0): the 8 characters at r×W + 8×(k−1),
  // fewer or none at the end of the text. Raises ConvertError naming the
  // characters taken when they are not a decimal integer, which includes a
  // blank field and every field of a record at or past count().
  int32_t field(int r, int k) const;
  // Entry p of a number list (W 8), counted from 0.
  int32_t number(int p) const { return field(p, 1); }
  // Fields a and b of record r (an offset and its length, say), converted
  // a first and then b, so that a record with both bad raises for a.
  std::pair<int32_t, int32_t> fields(int r, int a, int b) const;
  // Record r of a range table (W 16): first, last.
  std::pair<int32_t, int32_t> range(int r) const { return fields(r, 1, 2); }

  const std::string& text() const { return text_; }

 private:
  std::string text_;
  int width_ = 0;
};

// The entries of range r of a range table: number(p) of the paired number
// list for p := first to last (none when last < first).
std::vector<int32_t> rangeEntries(const IndexFile& ranges, int r, const IndexFile& numbers);

// Converts the lines of a file's bytes into the index text: a zero byte ends
// the data, each line (ending in CR LF, LF or CR) is followed by CR LF.
std::string indexText(std::string_view bytes);
void normaliseIndexText(std::string& text);

}  // namespace readers
