#pragma once
// The test-support library's content folders: a temporary directory of its
// own (removed again when the folder goes) holding exactly the files a test
// needs, written by their program names ("data\veram002" becomes
// data/veram002), and the means to spoil them (missing, empty, truncated,
// garbled). Every test that needs files on disk makes them here.
//
//   testkit::ContentFolder fx;
//   fx.lineFile("data\\veram002", {"\xA6\x42", "\xB3"});
//   fx.indexFile("data\\1veram17", {{0, 12}, {12, 30}});
//   fx.copyFonts();
//   auto here = fx.enter();  // the current directory until `here` goes

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testkit {

enum class LineEnd { CrLf, Lf, None };

// The 8-character field of an index value, right-aligned with blanks; throws
// std::invalid_argument for a value that does not fit.
std::string field(int64_t value);

class ContentFolder {
 public:
  // A fresh folder under the system's temporary folder (its canonical path);
  // `tag` starts its name. Throws std::runtime_error when it cannot be made.
  // It goes with everything in it, folders a test made read-only included.
  explicit ContentFolder(const std::string& tag = "tulma");
  ~ContentFolder();
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  // The temporary directory and the host path of a program file name in it.
  const std::string& dir() const { return dir_; }
  std::filesystem::path root() const { return dir_; }
  std::string path(std::string_view name) const;

  // An index file: one line of records, each field 8 characters holding the
  // integer right-aligned; `end` closes the line (CR LF, LF or nothing).
  // Throws std::invalid_argument for a value that does not fit 8 characters.
  void indexFile(std::string_view name, const std::vector<std::vector<int64_t>>& records,
                 LineEnd end = LineEnd::CrLf);
  // A number list: one field per value.
  void numberList(std::string_view name, const std::vector<int64_t>& values, LineEnd end = LineEnd::CrLf);
  // A file of the given bytes (folders made as needed).
  void write(std::string_view name, std::string_view bytes);
  // An empty folder.
  void folder(std::string_view name);

  // A text file of raw bytes; appendText adds to one and gives the text's
  // (offset, length), for an index record that points at it.
  void textFile(std::string_view name, std::string_view bytes);
  std::pair<int64_t, int64_t> appendText(std::string_view name, std::string_view bytes);

  // A line file: each line followed by `end`; the last line's end can be left
  // out.
  void lineFile(std::string_view name, const std::vector<std::string>& lines, LineEnd end = LineEnd::CrLf,
                bool endLastLine = true);

  // Files of the generated demonstration content (the build's demo folder).
  static const std::string& demoDir();
  // Copies one generated file by program name ("data1\veram.wav", "rulo01.ttf");
  // throws std::runtime_error when the build has not generated it.
  void copyDemo(std::string_view name);
  // The two display font files.
  void copyFonts();
  // The demonstration content's data and data1 folders, each file a link of
  // its own (a test replaces one by a real file to spoil it); throws
  // std::runtime_error when the build has not generated them.
  void linkDemo();

  // Spoiling a file: gone, empty, cut to its first `keep` bytes, or some
  // bytes overwritten at an offset (the file grows if they run past its end).
  void remove(std::string_view name);
  void empty(std::string_view name);
  void truncate(std::string_view name, size_t keep);
  void garble(std::string_view name, size_t offset, std::string_view bytes);
  // Overwrites field k (from 1) of record r (from 0) of an index file of
  // record width `width` with exactly 8 characters.
  void setField(std::string_view name, int width, int record, int k, std::string_view eightChars);

  bool exists(std::string_view name) const;
  std::string read(std::string_view name) const;

  // Makes the fixture the current directory until the returned guard goes.
  class CurrentDirectory {
   public:
    explicit CurrentDirectory(const std::string& dir);
    ~CurrentDirectory();
    CurrentDirectory(CurrentDirectory&& other) noexcept;
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(CurrentDirectory&&) = delete;

   private:
    std::string previous_;
  };
  [[nodiscard]] CurrentDirectory enter() const { return CurrentDirectory(dir_); }

 private:
  std::string dir_;
};

}  // namespace testkit
