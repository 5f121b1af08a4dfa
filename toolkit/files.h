#pragma once
// File access with the names as the program writes them ("data\index17"):
// relative to the current directory, backslashes as separators, each
// component matched without regard to case when the exact name is missing.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace tk {

// The host path of a program file name. The name's own spelling is tried
// first; when it does not exist, each component is looked up ignoring case.
// A name that does not resolve comes back with only its separators changed.
std::string hostPath(std::string_view name);
bool fileExists(std::string_view name);
// The entry of the host folder dir ("" for the current one) whose name is
// name, spelt as given or else ignoring case; empty when there is none.
std::string entryIgnoringCase(const std::string& dir, const std::string& name);
// The current directory as the system reports it; empty when it has none
// (removed while in use).
std::string currentDirectory();
// The folder the running program's file lies in ("." when unknown).
std::string programDirectory();

// Reads a whole file; false when it cannot be opened or read (errno is kept).
bool readWholeFile(std::string_view name, std::string& out);
// The same by host path. Only regular files are read: a folder fails with
// EISDIR, a device, pipe or socket with EACCES, without ever waiting on it.
// Nothing in this layer raises.
bool readHostFile(const std::string& path, std::string& out);
// Opens a host path for reading under the same rule; the stream or null
// (errno is kept).
std::FILE* openHostFile(const std::string& path);

// A file opened read-only and shared, read by byte ranges. Nothing here
// raises: a file that did not open reads as empty.
class RawFile {
 public:
  RawFile() = default;
  explicit RawFile(std::string_view name) { open(name); }
  bool open(std::string_view name);
  void close();
  bool isOpen() const { return f_ != nullptr; }
  int64_t size() const;
  // Reads up to count bytes from offset; fewer at the end of the file.
  std::string read(int64_t offset, int64_t count) const;

 private:
  struct Closer { void operator()(std::FILE* f) const { std::fclose(f); } };
  std::unique_ptr<std::FILE, Closer> f_;
};

// Line-by-line reading with the runtime's I/O errors: a missing file raises
// FileNotFound, another failure InOutError; byte 26 ends the file; a last
// line without a line end is still read.
class LineReader {
 public:
  explicit LineReader(std::string_view name);
  bool eof() const;
  std::string readLine();

 private:
  std::string data_;
  size_t pos_ = 0;
};

}  // namespace tk
