#pragma once
// An open text file from which texts are read by byte offset and length.
// Nothing here raises but a negative length: a file that did not open, a
// failed seek or a failed read give an empty text, never bytes from outside
// the file.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "toolkit/files.h"

namespace readers {

class TextSource {
 public:
  TextSource() = default;
  explicit TextSource(std::string_view name) { open(name); }

  // Opens the file read-only and shared; a failed open leaves it closed.
  void open(std::string_view name);
  bool isOpen() const { return file_.isOpen(); }

  // At most length bytes from offset, ending early at the first zero byte
  // (which is not part of the text). Raises RangeError when length is
  // negative.
  std::string read(int64_t offset, int64_t length) const;
  // The text at an (offset, length) pair of index fields.
  std::string read(std::pair<int32_t, int32_t> span) const { return read(span.first, span.second); }

 private:
  // Reads come from a window of the file read ahead in one go, so that a
  // list that reads its titles one after another reads the file a block at
  // a time. Data files are never written while the program runs.
  static constexpr int64_t kReadAhead = 64 * 1024;
  tk::RawFile file_;
  int64_t size_ = 0;
  mutable std::string window_;
  mutable int64_t windowStart_ = 0;
};

}  // namespace readers
