// IndexFile: an index file of fixed-width decimal fields, read once.
#include "readers/index_file.h"

#include <algorithm>
#include <cerrno>

#include "toolkit/errors.h"
#include "toolkit/files.h"
#include "toolkit/strings.h"

namespace readers {

std::string indexText(std::string_view bytes) {
  std::string out(bytes);
  normaliseIndexText(out);
  return out;
}

void normaliseIndexText(std::string& text) {
  // Everything from the first zero byte on is dropped.
  if (size_t zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  // Every line followed by CR LF, whatever break the file used.
  const std::string bytes = std::move(text);
  text.clear();
  text.reserve(bytes.size() + 2);
  for (std::string_view line : tk::splitLines(bytes)) {
    text.append(line);
    text.append("\r\n");
  }
}

void IndexFile::load(std::string_view name, int width) {
  width_ = width;
  text_.clear();
  // errno is reset so that the reported reason comes from this read.
  errno = 0;
  if (!tk::readWholeFile(name, text_)) {
    const int err = errno;
    // Partial text is cleared so that a failed load leaves no records.
    text_.clear();
    throw tk::FileOpenError(name, tk::systemReason(err));
  }
  normaliseIndexText(text_);
}

int32_t IndexFile::field(int r, int k) const {
  std::string_view taken;
  if (r >= 0 && k >= 1 && width_ > 0) {
    // The position is computed in 64 bits so large r cannot overflow. A field near the end may be
    // shorter, and an unusable r, k or width leaves taken empty for strToInt.
    uint64_t pos = uint64_t(r) * uint64_t(width_) + uint64_t(kFieldWidth) * uint64_t(k - 1);
    if (pos < text_.size()) taken = std::string_view(text_).substr(size_t(pos), kFieldWidth);
  }
  return tk::strToInt(taken);
}

std::pair<int32_t, int32_t> IndexFile::fields(int r, int a, int b) const {
  // Separate statements fix the order: field a is converted before b, so a failure in a is
  // reported first.
  const int32_t first = field(r, a);
  const int32_t second = field(r, b);
  return {first, second};
}

std::vector<int32_t> rangeEntries(const IndexFile& ranges, int r, const IndexFile& numbers) {
  const auto [first, last] = ranges.range(r);
  std::vector<int32_t> out;
  // The range is inclusive, so first greater than last gives an empty vector.
  for (int64_t p = first; p <= last; ++p) out.push_back(numbers.number(int(p)));
  return out;
}

}  // namespace readers
