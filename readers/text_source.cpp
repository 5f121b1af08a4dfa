// TextSource: texts read by byte range from a text file.
#include "readers/text_source.h"

#include <algorithm>

#include "toolkit/errors.h"

namespace readers {

void TextSource::open(std::string_view name) {
  window_.clear();
  windowStart_ = 0;
  size_ = file_.open(name) ? file_.size() : 0;
}

std::string TextSource::read(int64_t offset, int64_t length) const {
  if (length < 0) throw tk::RangeError();
  if (length == 0 || offset < 0 || !file_.isOpen() || offset >= size_) return {};
  // A length from a garbled index can be far larger than the file: no more
  // than the file holds after the offset.
  const int64_t n = std::min(length, size_ - offset);
  const int64_t windowEnd = windowStart_ + int64_t(window_.size());
  if (offset < windowStart_ || offset + n > windowEnd) {
    window_ = file_.read(offset, std::min(std::max(n, kReadAhead), size_ - offset));
    windowStart_ = offset;
  }
  std::string_view text = std::string_view(window_).substr(size_t(offset - windowStart_));
  text = text.substr(0, size_t(std::min<int64_t>(n, int64_t(text.size()))));
  if (size_t zero = text.find('\0'); zero != std::string_view::npos) text = text.substr(0, zero);
  return std::string(text);
}

}  // namespace readers
