// IndexFile: an index file of fixed-width decimal fields, read once.
#include "readers/index_file.h"

#include <algorithm>
#include <cerrno>

#include "toolkit/errors.h"
#include "toolkit/files.h"
#include "toolkit/strings.h"

namespace readers {

namespace {

// The position of the first CR or LF at or after from, or npos.
size_t lineBreak(std::string_view s, size_t from) {
  const size_t cr = s.find('\r', from);
  const size_t lf = s.find('\n', from);
  return std::min(cr, lf);
}

}  // namespace

std::string indexText(std::string_view bytes) {
  std::string out(bytes);
  normaliseIndexText(out);
  return out;
}

void normaliseIndexText(std::string& text) {
  if (size_t zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  if (text.empty()) return;
  // The usual file: one line, closed by a line break or not.
  size_t end = text.size();
  if (text[end - 1] == '\n') --end;
  if (end > 0 && text[end - 1] == '\r') --end;
  if (lineBreak(std::string_view(text).substr(0, end), 0) == std::string_view::npos) {
    text.resize(end);
    text.append("\r\n");
    return;
  }
  // Several lines: each followed by CR LF.
  const std::string bytes = std::move(text);
  std::string_view in(bytes);
  text.clear();
  text.reserve(in.size() + 2);
  size_t i = 0;
  while (i < in.size()) {
    size_t brk = lineBreak(in, i);
    if (brk == std::string_view::npos) brk = in.size();
    text.append(in.substr(i, brk - i));
    text.append("\r\n");
    if (brk < in.size() && in[brk] == '\r' && brk + 1 < in.size() && in[brk + 1] == '\n') ++brk;
    i = brk + 1;
  }
}

void IndexFile::load(std::string_view name, int width) {
  width_ = width;
  text_.clear();
  errno = 0;
  if (!tk::readWholeFile(name, text_)) {
    const int err = errno;
    text_.clear();
    throw tk::FileOpenError(name, tk::systemReason(err));
  }
  normaliseIndexText(text_);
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
