/*
 * Builds the messages of the platform errors. Each constructor formats its text from its arguments
 * and hands it to Error, and systemReason turns an errno value into the reason text that
 * FileOpenError appends.
 */
#include "toolkit/errors.h"

#include <cstring>

namespace tk {

namespace {
// For example, ConvertError("12x") reads "'12x' is not a valid integer value".
std::string quoted(std::string_view s) { return "'" + std::string(s) + "'"; }
}  // namespace

RangeError::RangeError() : Error("Range check error") {}
IntegerOverflow::IntegerOverflow() : Error("Integer overflow") {}
ConvertError::ConvertError(std::string_view text)
    : Error(quoted(text) + " is not a valid integer value") {}
FileOpenError::FileOpenError(std::string_view name, std::string_view reason)
    : Error("Cannot open file \"" + std::string(name) + "\". " + std::string(reason)) {}
FileNotFound::FileNotFound() : Error("File not found") {}
// The number is kept in code as well as in the message, for handlers that test it.
InOutError::InOutError(int c) : Error("I/O error " + std::to_string(c)), code(c) {}
NoDeviceOpen::NoDeviceOpen() : Error("No MCI device open") {}
MediaDeviceError::MediaDeviceError(std::string_view name, std::string_view reason)
    : Error("Cannot play media file \"" + std::string(name) + "\". " + std::string(reason)) {}
ListIndexError::ListIndexError(int index)
    : Error("List index out of bounds (" + std::to_string(index) + ")") {}

std::string systemReason(int err) {
  switch (err) {
    case ENOENT: return "The system cannot find the file specified.";
    case EACCES: return "Access is denied.";
    case EISDIR: return "The file is a folder.";
    // Errors other than these three take the C library's text.
    default: return std::strerror(err);
  }
}

}  // namespace tk
