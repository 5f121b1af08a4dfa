#include "readers/index_file.h"

#include <cerrno>

#include "toolkit/errors.h"
#include "toolkit/files.h"
#include "toolkit/strings.h"

namespace readers {

std::string indexText(std::string_view bytes) {
  if (size_t zero = bytes.find('\0'); zero != std::string_view::npos) bytes = bytes.substr(0, zero);
  std::string out;
  if (bytes.empty()) return out;
  out.reserve(bytes.size() + 2);
  size_t i = 0;
  while (i < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", i);
    if (end == std::string_view::npos) end = bytes.size();
    out.append(bytes.substr(i, end - i));
    out.append("\r\n");
    if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ++end;
    i = end + 1;
  }
  return out;
}

void IndexFile::load(std::string_view name, int width) {
  width_ = width;
  text_.clear();
  std::string bytes;
  errno = 0;
  if (!tk::readWholeFile(name, bytes)) throw tk::FileOpenError(name, tk::systemReason(errno));
  text_ = indexText(bytes);
}

int32_t IndexFile::field(int r, int k) const {
  std::string_view taken;
  if (r >= 0 && k >= 1 && width_ > 0) {
    uint64_t pos = uint64_t(r) * uint64_t(width_) + uint64_t(kFieldWidth) * uint64_t(k - 1);
    if (pos < text_.size()) taken = std::string_view(text_).substr(size_t(pos), kFieldWidth);
  }
  return tk::strToInt(taken);
}

std::vector<int32_t> rangeEntries(const IndexFile& ranges, int r, const IndexFile& numbers) {
  const auto [first, last] = ranges.range(r);
  std::vector<int32_t> out;
  for (int64_t p = first; p <= last; ++p) out.push_back(numbers.number(int(p)));
  return out;
}

}  // namespace readers
