#pragma once
// GlyphShaper: the search dialog's typing engine. A Latin key becomes an
// Arabic letter through the key table; the letter goes into the query in the
// glyph of its contextual form, its neighbours are re-formed to fit it, the
// lam-alef pairs become their ligatures, and an erased glyph leaves its new
// neighbours re-formed, an erased ligature its remaining letter. The query
// is a string of glyph codes in visual order (the first byte drawn leftmost);
// the caret counts bytes from the left end.

#include <cstdint>
#include <string>

#include "readers/index_file.h"

namespace tk {
class Memo;
}

namespace readers {

// The search tables in the folder "data".
inline constexpr const char* kKeyTableFile = "data\\13.txt";
inline constexpr const char* kFormRangeFile = "data\\1c2.txt";
inline constexpr const char* kFormListFile = "data\\1c1.txt";

class GlyphShaper {
 public:
  static constexpr int kKeys = 127;

  enum class Erase { None, Backspace, Delete };

  // The query, the caret and the selection (the bytes caret+1 .. caret+sel).
  struct Buffer {
    std::string text;
    int caret = 0;
    int selection = 0;
  };

  // Loads the form list and the form range table and parses the key table, in
  // that order; a file that cannot be opened raises the file error and a key
  // field that is not a number the conversion error, leaving what was loaded
  // before it.
  void load();

  // A key-down of the buffer: the caret keys and Delete are handled and
  // consumed (true); Backspace marks the next key press as its erase and is
  // not consumed. Other keys are not the engine's.
  bool keyDown(Buffer& b, int key);
  // One key press with character code `code`. An error (a code outside the
  // key table, a table record or row past the end or not a number, a letter
  // with more than four rows) abandons it: the buffer and the pending erase
  // stay as they were.
  void press(Buffer& b, int code);

  // The same on the dialog's memo: its text, caret and selection are read and
  // written back once, at the end of the key press.
  bool keyDown(tk::Memo& m, int key);
  void press(tk::Memo& m, int code);

  Erase pending() const { return pending_; }

 private:
  // Steps 1 to 7 of a key press; the ligature it erased, or -1.
  int pressOnce(Buffer& b, int code);
  // The glyph that typing code inserts between left and right (re-forming
  // their neighbours), or -1 when it inserts nothing.
  int type(int code, std::string& left, std::string& right) const;

  IndexFile formList_;
  IndexFile formRanges_;
  int32_t keys_[kKeys] = {};
  Erase pending_ = Erase::None;
};

}  // namespace readers
