// Content folders for tests.
#include "testing/content_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testkit {

namespace {

// None yields an empty string, which leaves the last line unterminated. The return after the
// switch covers values outside the enum.
const char* lineEnd(LineEnd end) {
  switch (end) {
    case LineEnd::CrLf: return "\r\n";
    case LineEnd::Lf: return "\n";
    case LineEnd::None: return "";
  }
  return "";
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  // Opened in binary, so CR LF pairs reach the caller unchanged. A file that cannot be opened
  // throws.
  if (!in) throw std::runtime_error("cannot read " + p.string());
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

ContentFolder::ContentFolder(const std::string& tag) {
  // mkdtemp replaces XXXXXX in place inside tmpl's buffer. canonical resolves the temporary root,
  // so dir_ is a resolved absolute path.
  std::string tmpl = (fs::canonical(fs::temp_directory_path()) / (tag + "-XXXXXX")).string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary directory " + tmpl);
  dir_ = tmpl;
}

// Only error_code overloads are used, so the destructor never throws. Directories first regain
// owner permissions so that remove_all can delete what is inside them.
ContentFolder::~ContentFolder() {
  std::error_code ec;
  // Folders made read-only by a test come back first.
  for (auto it = fs::recursive_directory_iterator(dir_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(dir_, ec);
}

// Splits name at backslashes and drops empty parts: "data\\veram002" becomes dir_/data/veram002,
// "\\a\\\\b" becomes dir_/a/b, and an empty name gives dir_ itself.
std::string ContentFolder::path(std::string_view name) const {
  fs::path p(dir_);
  size_t start = 0;
  while (start <= name.size()) {
    size_t sep = name.find('\\', start);
    std::string_view part = name.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start);
    if (!part.empty()) p /= std::string(part);
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  return p.string();
}

// Missing parent folders are created and an existing file is replaced; a failed write throws.
void ContentFolder::write(std::string_view name, std::string_view bytes) {
  fs::path p = path(name);
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + p.string());
}

void ContentFolder::folder(std::string_view name) { fs::create_directories(path(name)); }

// Right-aligns to 8 characters: 42 gives six spaces then 42. -1234567 fits exactly, while
// 123456789 throws.
std::string field(int64_t value) {
  std::string digits = std::to_string(value);
  if (digits.size() > 8) throw std::invalid_argument("index field does not fit 8 characters: " + digits);
  return std::string(8 - digits.size(), ' ') + digits;
}

// All records are joined with no separator into a single line with one line end, so {{1,2},{3}}
// gives 24 characters before it.
void ContentFolder::indexFile(std::string_view name, const std::vector<std::vector<int64_t>>& records, LineEnd end) {
  std::string line;
  for (const auto& rec : records)
    for (int64_t v : rec) line += field(v);
  write(name, line + lineEnd(end));
}

// Each value becomes a one-field record, so the list is written as one line of 8-character fields.
void ContentFolder::numberList(std::string_view name, const std::vector<int64_t>& values, LineEnd end) {
  std::vector<std::vector<int64_t>> records;
  records.reserve(values.size());
  for (int64_t v : values) records.push_back({v});
  indexFile(name, records, end);
}

void ContentFolder::textFile(std::string_view name, std::string_view bytes) { write(name, bytes); }

// A missing file counts as empty. The return value is the offset and length of the new bytes:
// appending "abc" to 10 bytes gives {10, 3}.
std::pair<int64_t, int64_t> ContentFolder::appendText(std::string_view name, std::string_view bytes) {
  std::string now = exists(name) ? read(name) : std::string();
  write(name, now + std::string(bytes));
  return {int64_t(now.size()), int64_t(bytes.size())};
}

// With endLastLine false the final line gets no line end; an empty list writes an empty file.
void ContentFolder::lineFile(std::string_view name, const std::vector<std::string>& lines, LineEnd end,
                       bool endLastLine) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    out += lines[i];
    if (i + 1 < lines.size() || endLastLine) out += lineEnd(end);
  }
  write(name, out);
}

// The environment variable wins, then the build-time macro, then "demo". The choice is made once
// per process, so later changes to the variable are ignored.
const std::string& ContentFolder::demoDir() {
  static const std::string dir = [] {
    if (const char* env = std::getenv("TULMA_DEMO_DIR")) return std::string(env);
#ifdef TULMA_DEMO_DIR
    return std::string(TULMA_DEMO_DIR);
#else
    return std::string("demo");
#endif
  }();
  return dir;
}

// The source is name, resolved as in path, taken under the demonstration folder. Its bytes are
// copied rather than linked, and a missing source throws.
void ContentFolder::copyDemo(std::string_view name) {
  fs::path src(demoDir());
  fs::path rel = fs::relative(path(name), dir_);
  src /= rel;
  if (!fs::exists(src)) throw std::runtime_error("the demonstration content has no " + src.string());
  write(name, slurp(src));
}

void ContentFolder::copyFonts() {
  copyDemo("rulo01.ttf");
  copyDemo("rulo01b.ttf");
}

// A missing data or data1 throws. When data1 is the one missing, data has already been linked.
// create_symlink throws if the target exists.
void ContentFolder::linkDemo() {
  const fs::path demo(demoDir());
  for (const char* sub : {"data", "data1"}) {
    if (!fs::is_directory(demo / sub)) throw std::runtime_error("no demonstration content at " + demo.string());
    // Folders are made and only files linked, so that damaging a file in a
    // subfolder (data1\1) never reaches the demonstration content.
    fs::create_directories(fs::path(dir_) / sub);
    for (const auto& e : fs::recursive_directory_iterator(demo / sub)) {
      const fs::path to = fs::path(dir_) / sub / fs::relative(e.path(), demo / sub);
      if (e.is_directory()) fs::create_directories(to);
      else fs::create_symlink(e.path(), to);
    }
  }
}

void ContentFolder::remove(std::string_view name) {
  std::error_code ec;
  fs::remove(path(name), ec);
}

void ContentFolder::empty(std::string_view name) { write(name, ""); }

// A keep at or beyond the file's size leaves the bytes unchanged, though the file is rewritten.
void ContentFolder::truncate(std::string_view name, size_t keep) {
  std::string now = read(name);
  if (keep < now.size()) now.resize(keep);
  write(name, now);
}

void ContentFolder::garble(std::string_view name, size_t offset, std::string_view bytes) {
  std::string now = read(name);
  // Writing past the end pads with spaces: a 4-byte file garbled at offset 6 with 2 bytes grows to
  // 8 bytes before the replace.
  if (now.size() < offset + bytes.size()) now.resize(offset + bytes.size(), ' ');
  now.replace(offset, bytes.size(), bytes);
  write(name, now);
}

void ContentFolder::setField(std::string_view name, int width, int record, int k, std::string_view eightChars) {
  if (eightChars.size() != 8) throw std::invalid_argument("an index field is 8 characters");
  // Records count from 0 and fields from 1: width 24, record 2, field 3 gives byte 48 + 16 = 64.
  garble(name, size_t(record) * size_t(width) + size_t(8 * (k - 1)), eightChars);
}

bool ContentFolder::exists(std::string_view name) const { return fs::exists(path(name)); }

std::string ContentFolder::read(std::string_view name) const { return slurp(path(name)); }

// The old directory is saved before the change, so the destructor can go back to it.
ContentFolder::CurrentDirectory::CurrentDirectory(const std::string& dir) : previous_(fs::current_path().string()) {
  fs::current_path(dir);
}

ContentFolder::CurrentDirectory::CurrentDirectory(CurrentDirectory&& other) noexcept
    : previous_(std::move(other.previous_)) {
  // Clearing other's saved path means only the moved-to object restores the directory.
  other.previous_.clear();
}

// An empty saved path marks a moved-from object, which restores nothing. The error_code form keeps
// the destructor from throwing.
ContentFolder::CurrentDirectory::~CurrentDirectory() {
  if (previous_.empty()) return;
  std::error_code ec;
  fs::current_path(previous_, ec);
}

}  // namespace testkit
