#include "readers/text_source.h"

#include <algorithm>

#include "toolkit/errors.h"

namespace readers {

std::string TextSource::read(int64_t offset, int64_t length) const {
  if (length < 0) throw tk::RangeError();
  if (length == 0 || offset < 0 || !file_.isOpen()) return {};
  // A length from a garbled index can be far larger than the file: read no
  // more than the file holds after the offset.
  const int64_t size = file_.size();
  if (offset >= size) return {};
  std::string text = file_.read(offset, std::min(length, size - offset));
  if (size_t zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  return text;
}

}  // namespace readers
