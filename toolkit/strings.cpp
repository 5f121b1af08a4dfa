// Byte strings: integer conversion, trimming, lines, case, the string list.
#include "toolkit/strings.h"

#include <climits>

#include "toolkit/errors.h"
#include "toolkit/files.h"

namespace tk {

// The digits build up in a long long that is capped at INT32_MAX + 1 while reading. For
// "-2147483648", v reaches 2147483648, which passes the cap, and negating it gives INT32_MIN. For
// "2147483648", v passes the cap but fails the final range check.
int32_t strToInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // A text that is empty, all blanks, or only a sign has no digits and raises ConvertError.
  if (i >= text.size()) throw ConvertError(text);
  long long v = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c < '0' || c > '9') throw ConvertError(text);
    v = v * 10 + (c - '0');
    // Stopping here keeps v from overflowing on a long run of digits.
    if (v > (long long)INT32_MAX + 1) throw ConvertError(text);
  }
  if (negative) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) throw ConvertError(text);
  return int32_t(v);
}

// The bytes of value 32 or less include tab, CR and LF. An all-blank text comes back empty.
std::string trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return std::string(s.substr(b, e - b));
}

std::string intToStr(long long v) { return std::to_string(v); }

std::vector<std::string_view> splitLines(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    size_t j = i;
    while (j < s.size() && s[j] != '\r' && s[j] != '\n') ++j;
    out.push_back(s.substr(i, j - i));
    // A CR followed by LF makes a single break. For "a\r\r\nb" the lines are "a", "", "b".
    if (j < s.size() && s[j] == '\r') ++j;
    if (j < s.size() && s[j] == '\n') ++j;
    i = j;
  }
  return out;
}

namespace {
// Only A to Z change. Bytes above 127 stay as they are, whatever the locale.
char lowerByte(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
}  // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerByte(a[i]) != lowerByte(b[i])) return false;
  return true;
}

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = lowerByte(c);
  return out;
}

const std::string& StringList::operator[](int i) const {
  if (i < 0 || i >= count()) throw ListIndexError(i);
  return items_[size_t(i)];
}

std::string& StringList::operator[](int i) {
  if (i < 0 || i >= count()) throw ListIndexError(i);
  return items_[size_t(i)];
}

void StringList::insert(int i, std::string s) {
  // An index equal to count() is allowed and appends.
  if (i < 0 || i > count()) throw ListIndexError(i);
  items_.insert(items_.begin() + i, std::move(s));
}

void StringList::remove(int i) {
  if (i < 0 || i >= count()) throw ListIndexError(i);
  items_.erase(items_.begin() + i);
}

// An empty list gives "". Passing text() back to setText gives the same items, because the final
// break adds no line.
std::string StringList::text() const {
  std::string t;
  for (const auto& s : items_) {
    t += s;
    t += "\r\n";
  }
  return t;
}

void StringList::setText(std::string_view text) {
  items_.clear();
  // Everything from the first zero byte on is dropped.
  size_t z = text.find('\0');
  if (z != std::string_view::npos) text = text.substr(0, z);
  for (std::string_view line : splitLines(text)) items_.emplace_back(line);
}

void StringList::loadFromFile(std::string_view name) {
  std::string data;
  // On failure the items are left untouched, and the reason comes from errno as the read left it.
  if (!readWholeFile(name, data)) throw FileOpenError(name, systemReason(errno));
  setText(data);
}

}  // namespace tk
