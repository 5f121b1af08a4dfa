// Program file names (backslashes, any case) on the host file system, and whole-file reads.
#include "toolkit/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

#include "toolkit/errors.h"
#include "toolkit/strings.h"

namespace tk {

namespace {

// This is true for any kind of entry that stat can reach, folders included.
bool exists(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0;
}

// The entry of dir whose name equals part ignoring case, or empty.
std::string findIgnoringCase(const std::string& dir, const std::string& part) {
  // An empty dir means the current directory. When several names differ only in case, the first
  // one readdir returns is used.
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return {};
  std::string found;
  while (dirent* e = ::readdir(d)) {
    std::string n = e->d_name;
    if (equalsIgnoringCase(n, part)) {
      found = n;
      break;
    }
  }
  ::closedir(d);
  return found;
}

}  // namespace

std::string hostPath(std::string_view name) {
  std::string p(name);
  for (char& c : p)
    if (c == '\\') c = '/';
  // Backslashes become slashes, and a name that exists as written is returned without a directory
  // search.
  if (p.empty() || exists(p)) return p;
  // Walk the components, matching each without regard to case.
  std::vector<std::string> parts;
  size_t i = 0;
  bool absolute = p[0] == '/';
  // Empty components from doubled or trailing slashes are skipped: "a//b/" gives a and b. The loop
  // ends when i passes the size.
  while (i <= p.size()) {
    size_t j = p.find('/', i);
    if (j == std::string::npos) j = p.size();
    if (j > i) parts.push_back(p.substr(i, j - i));
    i = j + 1;
  }
  std::string cur = absolute ? "/" : "";
  for (size_t k = 0; k < parts.size(); ++k) {
    std::string next = cur + parts[k];
    if (!exists(next)) {
      // "." and ".." are never searched for. When a component cannot be matched, the
      // slash-converted name is returned as it was, so the caller's open reports the failure.
      std::string m = (parts[k] == "." || parts[k] == "..") ? "" : findIgnoringCase(cur, parts[k]);
      if (m.empty()) return p;
      next = cur + m;
    }
    // Slashes go only between components. For example, "Data\Pics\A.BMP" becomes "data/pics/a.bmp"
    // when those are the names on disk.
    cur = next + (k + 1 < parts.size() ? "/" : "");
  }
  return cur;
}

std::string programDirectory() {
  char buf[4096];
  // readlink does not end the buffer with a zero byte, so its returned length is used. On failure,
  // or with no slash, the result is ".".
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string p(buf, size_t(n));
  size_t s = p.rfind('/');
  return s == std::string::npos ? "." : p.substr(0, s);
}

bool fileExists(std::string_view name) { return exists(hostPath(name)); }

std::string entryIgnoringCase(const std::string& dir, const std::string& name) {
  // Only a single path component is looked up; "." and ".." give empty.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return {};
  if (exists((dir.empty() ? "" : dir + "/") + name)) return name;
  return findIgnoringCase(dir, name);
}

std::string currentDirectory() {
  // Any length: the system allocates the buffer.
  std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
  // If getcwd fails, the result is an empty string.
  return cwd ? std::string(cwd.get()) : std::string();
}

std::FILE* openHostFile(const std::string& path) {
  // Non-blocking, so that a pipe without a writer cannot hold the program;
  // only regular files are read.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // Other kinds of entry are refused: a folder as EISDIR, anything else as EACCES.
    int err = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
    ::close(fd);
    errno = err;
    return nullptr;
  }
  int flags = ::fcntl(fd, F_GETFL);
  // The non-blocking flag is cleared once the file is known to be regular, so later reads wait
  // normally.
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    // errno is kept across close, so the caller sees the error from fdopen.
    int err = errno;
    ::close(fd);
    errno = err;
  }
  return f;
}

bool readHostFile(const std::string& path, std::string& out) {
  out.clear();
  // A failure that sets no errno is reported as ENOENT.
  errno = 0;
  std::FILE* f = openHostFile(path);
  if (!f) {
    if (!errno) errno = ENOENT;
    return false;
  }
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  bool ok = !std::ferror(f);
  int err = errno;
  std::fclose(f);
  if (!ok) {
    out.clear();
    // On an error the partial data is dropped, and EIO stands in when errno is unset.
    errno = err ? err : EIO;
  }
  return ok;
}

bool readWholeFile(std::string_view name, std::string& out) { return readHostFile(hostPath(name), out); }

bool RawFile::open(std::string_view name) {
  f_.reset(openHostFile(hostPath(name)));
  return f_ != nullptr;
}

void RawFile::close() { f_.reset(); }

int64_t RawFile::size() const {
  // A closed file, or a failed fstat, reports size 0.
  if (!f_) return 0;
  struct stat st;
  if (::fstat(fileno(f_.get()), &st) != 0) return 0;
  return st.st_size;
}

std::string RawFile::read(int64_t offset, int64_t count) const {
  std::string out;
  if (!f_ || offset < 0 || count <= 0) return out;
  int64_t sz = size();
  if (offset >= sz) return out;
  // The count is cut off at the end of the file: size 100, offset 90 and count 50 read 10 bytes.
  if (count > sz - offset) count = sz - offset;
  if (std::fseek(f_.get(), long(offset), SEEK_SET) != 0) return out;
  out.resize(size_t(count));
  size_t n = std::fread(out.data(), 1, size_t(count), f_.get());
  // A read that fails part way gives what came before the failure.
  std::clearerr(f_.get());
  out.resize(n);
  return out;
}

LineReader::LineReader(std::string_view name) {
  std::string path = hostPath(name);
  // A missing file raises FileNotFound before any read, and every other failure raises InOutError.
  if (!exists(path)) throw FileNotFound();
  if (!readHostFile(path, data_)) {
    // A folder, a device or a file the system refuses is the runtime's
    // "access denied" (5); other failures keep the system's number.
    const int err = errno;
    throw InOutError(err == EISDIR || err == EACCES || err == 0 ? 5 : err);
  }
  // The first 0x1A byte ends the text, and everything after it is dropped.
  size_t eofMark = data_.find('\x1a');
  if (eofMark != std::string::npos) data_.resize(eofMark);
}

bool LineReader::eof() const { return pos_ >= data_.size(); }

// A line ends at CR, at LF, or at CR LF taken as one. For example, "a\r\n\nb" reads as "a", "",
// "b". At the end, an empty string is returned.
std::string LineReader::readLine() {
  size_t j = pos_;
  while (j < data_.size() && data_[j] != '\r' && data_[j] != '\n') ++j;
  std::string line = data_.substr(pos_, j - pos_);
  if (j < data_.size() && data_[j] == '\r') ++j;
  if (j < data_.size() && data_[j] == '\n') ++j;
  pos_ = j;
  return line;
}

}  // namespace tk
