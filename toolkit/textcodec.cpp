// Conversions between the Windows code pages of the ordinary fonts, UTF-8 and
// UTF-32.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "toolkit/codepages.h"
#include "toolkit/strings.h"

namespace tk {

namespace {

// Characters of the bytes 128..255; bytes below 128 are ASCII in both pages.
constexpr char16_t kCp1256High[128] = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0679, 0x2039, 0x0152, 0x0686, 0x0698, 0x0688,
    0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA,
    0x00A0, 0x060C, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x061B, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x061F,
    0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627,
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F,
    0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x00D7,
    0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0649, 0x064A, 0x00EE, 0x00EF,
    0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7,
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,
};

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t kCp1252C1[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Encodes one code point in one to four bytes by range, e.g. U+0627 gives 0xD8 0xA7 (0xC0 | 0x18,
// 0x80 | 0x27).
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

template <char32_t (*Decode)(unsigned char)>
std::string pageToUtf8(std::string_view bytes) {
  std::string out;
  // Bytes above 127 grow to two or three UTF-8 bytes, so twice the input is reserved up front.
  out.reserve(bytes.size() * 2);
  // Every byte decodes to some character, so no input byte is dropped.
  for (unsigned char b : bytes) appendUtf8(out, Decode(b));
  return out;
}

// The reverse table of a code page: a sorted list of (character, byte) for
// the bytes 128..255.
struct ReverseEntry {
  char32_t c;
  unsigned char b;
};

template <char32_t (*Decode)(unsigned char)>
const std::array<ReverseEntry, 128>& reverseTable() {
  // Built once per code page on first use, from the page's own decoder, so the two directions
  // cannot disagree.
  static const std::array<ReverseEntry, 128> table = [] {
    std::array<ReverseEntry, 128> t{};
    // Entry i holds byte 128 + i and the character it decodes to.
    for (int i = 0; i < 128; ++i) t[i] = {Decode(static_cast<unsigned char>(128 + i)), static_cast<unsigned char>(128 + i)};
    // Sorted by character so utf8ToPage can search it with lower_bound.
    std::sort(t.begin(), t.end(), [](const ReverseEntry& a, const ReverseEntry& b) { return a.c < b.c; });
    return t;
  }();
  return table;
}

// Characters the page does not hold become '?', as the system's conversion
// without best fit does.
template <char32_t (*Decode)(unsigned char)>
std::string utf8ToPage(std::string_view utf8) {
  const auto& table = reverseTable<Decode>();
  std::string out;
  out.reserve(utf8.size());
  // Ill-formed input arrives here as U+FFFD, which neither page holds, so it comes out as '?'.
  for (char32_t c : utf8ToUtf32(utf8)) {
    // Both pages are ASCII below 128, so those characters pass through as their own byte.
    if (c < 0x80) {
      out += char(c);
      continue;
    }
    // Binary search for the first entry not below c; a hit must match exactly, else the character
    // is outside the page.
    auto it = std::lower_bound(table.begin(), table.end(), c,
                               [](const ReverseEntry& e, char32_t v) { return e.c < v; });
    out += (it != table.end() && it->c == c) ? char(it->b) : '?';
  }
  return out;
}

}  // namespace

namespace codepages {
// Bytes below 0x80 are their own code point; the others index the table at b - 0x80.
char32_t cp1256(unsigned char b) { return b < 0x80 ? char32_t(b) : char32_t(kCp1256High[b - 0x80]); }
char32_t cp1252(unsigned char b) {
  // Bytes 0xA0..0xFF equal their Latin-1 code points; only 0x80..0x9F come from the table.
  return (b < 0x80 || b >= 0xA0) ? char32_t(b) : char32_t(kCp1252C1[b - 0x80]);
}
}  // namespace codepages

std::string cp1256ToUtf8(std::string_view bytes) { return pageToUtf8<codepages::cp1256>(bytes); }
std::string cp1252ToUtf8(std::string_view bytes) { return pageToUtf8<codepages::cp1252>(bytes); }
std::string utf8ToCp1256(std::string_view utf8) { return utf8ToPage<codepages::cp1256>(utf8); }
std::string utf8ToCp1252(std::string_view utf8) { return utf8ToPage<codepages::cp1252>(utf8); }

// Decodes UTF-8; every ill-formed sequence (a stray continuation byte, a
// truncated or overlong sequence, a surrogate, a value above U+10FFFF)
// becomes one U+FFFD per maximal invalid part, as the Unicode standard
// recommends.
std::u32string utf8ToUtf32(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  // Appends rather than replaces, so the same routine also serves callers that build up one
  // buffer.
  codepages::appendUtf32(utf8, out);
  return out;
}

void codepages::appendUtf32(std::string_view utf8, std::u32string& out) {
  const size_t n = utf8.size();
  size_t i = 0;
  while (i < n) {
    unsigned char b0 = static_cast<unsigned char>(utf8[i]);
    if (b0 < 0x80) {
      out += char32_t(b0);
      ++i;
      continue;
    }
    int len = 0;
    char32_t c = 0;
    // The second byte's range is narrowed to refuse overlong forms (after E0 and F0), surrogates
    // (after ED) and values above U+10FFFF (after F4).
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // C0 and C1 would only begin overlong two-byte forms, so they fall to the else branch along
    // with continuation bytes and F5..FF.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      len = 2, c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      len = 3, c = b0 & 0x0F;
      if (b0 == 0xE0) lo = 0xA0;
      if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      len = 4, c = b0 & 0x07;
      if (b0 == 0xF0) lo = 0x90;
      if (b0 == 0xF4) hi = 0x8F;
    } else {
      // A byte that cannot begin a sequence becomes one U+FFFD on its own.
      out += char32_t(0xFFFD);
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool ok = true;
    for (int k = 1; k < len; ++k, ++j) {
      // A sequence cut off by the end of the input is ill-formed.
      if (j >= n) { ok = false; break; }
      unsigned char b = static_cast<unsigned char>(utf8[j]);
      unsigned char l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
      // On a bad byte j stays on it, so it is read again as the start of the next sequence; e.g.
      // E2 82 41 gives U+FFFD then 'A'.
      if (b < l || b > h) { ok = false; break; }
      c = (c << 6) | (b & 0x3F);
    }
    out += ok ? c : char32_t(0xFFFD);
    // After a whole sequence j is i + len; after a failure it marks the first byte not consumed.
    i = j;
  }
}

}  // namespace tk
