#pragma once
// A scratch content folder for one test: files written byte for byte under
// program names ("data\1veram12"), removed again at the end.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace readers::testing {

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "readers-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // Writes bytes to a program file name, with backslashes as separators.
  void write(std::string_view name, std::string_view bytes) const {
    std::string rel(name);
    for (char& c : rel)
      if (c == '\\') c = '/';
    std::filesystem::path p = std::filesystem::path(path_) / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }
  void remove(std::string_view name) const {
    std::string rel(name);
    for (char& c : rel)
      if (c == '\\') c = '/';
    std::filesystem::remove(std::filesystem::path(path_) / rel);
  }

 private:
  std::string path_;
};

// Changes into a folder for the life of the object.
class InDir {
 public:
  explicit InDir(const std::string& dir) : old_(std::filesystem::current_path()) { std::filesystem::current_path(dir); }
  ~InDir() { std::filesystem::current_path(old_); }
  InDir(const InDir&) = delete;
  InDir& operator=(const InDir&) = delete;

 private:
  std::filesystem::path old_;
};

// A field of 8 characters, right-aligned with blanks.
inline std::string f8(long long v) {
  std::string s = std::to_string(v);
  return std::string(s.size() < 8 ? 8 - s.size() : 0, ' ') + s;
}

}  // namespace readers::testing
