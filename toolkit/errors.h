#pragma once
// The platform's errors. Every failure that abandons a handler is an Error
// whose message the application's default error box shows; the texts of the
// messages live here and nowhere else.

#include <stdexcept>
#include <string>
#include <string_view>

namespace tk {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An index outside a table's bounds, a negative length.
class RangeError : public Error { public: RangeError(); };
class IntegerOverflow : public Error { public: IntegerOverflow(); };
// A field that is not a decimal integer; `text` is what was taken.
class ConvertError : public Error { public: explicit ConvertError(std::string_view text); };
// A string list or picture file that cannot be loaded.
class FileOpenError : public Error { public: FileOpenError(std::string_view name, std::string_view reason); };
// The line-by-line reading of a text file.
class FileNotFound : public Error { public: FileNotFound(); };
class InOutError : public Error { public: explicit InOutError(int code); int code; };
// A media player that is not open.
class NoDeviceOpen : public Error { public: NoDeviceOpen(); };
// A media file that is missing or cannot be played.
class MediaDeviceError : public Error { public: MediaDeviceError(std::string_view name, std::string_view reason); };
// A list's Strings[i] with i outside 0..Count-1.
class ListIndexError : public Error { public: explicit ListIndexError(int index); };

namespace messages {
inline constexpr std::string_view keyboardLanguage = "change the keyboard language to english";
inline constexpr std::string_view keyboardLanguageCaption = "change keyboard";
}  // namespace messages

// The reason text of the last system error (errno), for FileOpenError.
std::string systemReason(int err);

}  // namespace tk
