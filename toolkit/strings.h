#pragma once
// Byte strings and the small string helpers of the platform: integer
// conversion, trimming, and the string list used for list items and line files.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// Converts a decimal integer: leading blanks, an optional sign, digits with
// leading zeros, nothing after them; a 32-bit signed value. Anything else
// raises ConvertError with the text as given.
int32_t strToInt(std::string_view text);
// Removes leading and trailing bytes of value 32 or less.
std::string trim(std::string_view s);
std::string intToStr(long long v);

// The lines of a text: it breaks at CR LF, LF or CR; a break at the end adds
// no empty line; an empty text has no lines. The one rule of line breaks for
// every list, caption, memo and data file.
std::vector<std::string_view> splitLines(std::string_view text);
// Whether two byte strings are equal but for the case of ASCII letters.
bool equalsIgnoringCase(std::string_view a, std::string_view b);
// The string with its ASCII letters in lower case.
std::string lowerAscii(std::string_view s);

// An ordered list of byte strings; Strings[i] out of range raises ListIndexError.
class StringList {
 public:
  int count() const { return int(items_.size()); }
  const std::string& operator[](int i) const;
  std::string& operator[](int i);
  void add(std::string s) { items_.push_back(std::move(s)); }
  void insert(int i, std::string s);
  void remove(int i);
  void clear() { items_.clear(); }
  bool empty() const { return items_.empty(); }
  // Every line followed by CR LF, the last one included.
  std::string text() const;
  // One item per line (splitLines); a zero byte ends the text.
  void setText(std::string_view text);
  // Reads a whole file (see setText); raises FileOpenError naming the file.
  void loadFromFile(std::string_view name);
  const std::vector<std::string>& items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<std::string> items_;
};

// Text conversions for the ordinary (non-symbol) fonts.
std::string cp1256ToUtf8(std::string_view bytes);
std::string cp1252ToUtf8(std::string_view bytes);
std::string utf8ToCp1256(std::string_view utf8);
std::string utf8ToCp1252(std::string_view utf8);
std::u32string utf8ToUtf32(std::string_view utf8);

}  // namespace tk
