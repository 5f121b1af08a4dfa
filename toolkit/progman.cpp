// The program manager service: command parsing, the Desktop Entry files of a
// group and its items, and their installation into the user's menu.
#include "toolkit/progman.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "toolkit/application.h"
#include "toolkit/files.h"
#include "toolkit/shell_exec.h"

namespace tk {

namespace {

namespace fs = std::filesystem;

// Every desktop file id of the service starts with it (the menu tool
// insists on a vendor prefix).
constexpr const char* kVendor = "progman-";
constexpr const char* kMenuTool = "/usr/bin/xdg-desktop-menu";
constexpr int kMenuToolTimeoutMs = 30000;
// The menu tool's mark on the merge files it manages, kept on those written
// directly so that the tool can take them over.
constexpr const char* kMergeMark = "<!-- Do not edit manually - generated and managed by xdg-desktop-menu -->";
// Program Manager takes at most ten arguments for an item.
constexpr size_t kMaxItemArgs = 10;

std::string lower(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

// ------------------------------------------------------------ parsing

bool isBlank(char c) { return c == ' ' || c == '\t'; }

struct Cursor {
  std::string_view s;
  size_t i = 0;
  bool atEnd() const { return i >= s.size(); }
  char peek() const { return atEnd() ? '\0' : s[i]; }
  void skipBlanks() {
    while (!atEnd() && isBlank(s[i])) ++i;
  }
  bool take(char c) {
    if (peek() != c || atEnd()) return false;
    ++i;
    return true;
  }
};

std::optional<std::string> parseArgument(Cursor& c) {
  c.skipBlanks();
  if (c.take('"')) {
    size_t close = c.s.find('"', c.i);
    if (close == std::string_view::npos) return std::nullopt;
    std::string value(c.s.substr(c.i, close - c.i));
    c.i = close + 1;
    c.skipBlanks();
    return value;
  }
  size_t start = c.i;
  while (!c.atEnd() && c.peek() != ',' && c.peek() != ')') {
    char ch = c.peek();
    if (ch == '"' || ch == '(' || ch == '[' || ch == ']') return std::nullopt;
    ++c.i;
  }
  std::string value(c.s.substr(start, c.i - start));
  while (!value.empty() && isBlank(value.back())) value.pop_back();
  return value;
}

bool isNumber(std::string_view s) {
  size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
  if (i >= s.size() || s.size() - i > 9) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// ------------------------------------------------------------ entry values

// Whether text can stand in an entry: UTF-8, no control character but
// tab, line feed and carriage return (which the string escapes write).
bool writable(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7F) return false;
      ++i;
      continue;
    }
    int n = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (n < 0 || b > 0xF4 || i + static_cast<size_t>(n) >= text.size()) return false;
    uint32_t cp = b & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
      unsigned char cb = static_cast<unsigned char>(text[i + k]);
      if ((cb & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cb & 0x3F);
    }
    static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

// The string escapes of the Desktop Entry format; blanks at either end are
// escaped too, since readers drop them otherwise.
std::string escaped(std::string_view v) {
  std::string out;
  for (size_t i = 0; i < v.size(); ++i) {
    char c = v[i];
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case ' ': out += (i == 0 || i + 1 == v.size()) ? "\\s" : " "; break;
      default: out += c;
    }
  }
  return out;
}

// One argument of an Exec line, quoted whole: inside the quotes a double
// quote, backquote, dollar sign and backslash take a backslash before them,
// and a percent sign is doubled so it is no field code.
std::string execArgument(std::string_view arg) {
  std::string out = "\"";
  for (char c : arg) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
    if (c == '%') out += '%';
    out += c;
  }
  return out + "\"";
}

// The part of a desktop file id made of a name: lower-case letters and
// digits as they are, every other byte as _ and its two hex digits.
std::string idPart(std::string_view name) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (char ch : lower(name)) {
    unsigned char b = static_cast<unsigned char>(ch);
    if ((b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) {
      out += ch;
    } else {
      out += '_';
      out += hex[b >> 4];
      out += hex[b & 15];
    }
  }
  return out;
}

// File names stay well inside the file system's limit of 255 bytes.
constexpr size_t kMaxIdLength = 200;

// ------------------------------------------------------------ writing

// Folder paths the menu tool can take: it is a shell script that does not
// quote them, so nothing in them may split or expand.
bool plainPath(const std::string& p) {
  if (p.empty() || p[0] != '/') return false;
  for (char c : p) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
              c == '.' || c == '_' || c == '-' || c == '+' || c == ',' || c == ':' || c == '@' || c == '=';
    if (!ok) return false;
  }
  return true;
}

bool readFile(const fs::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// Writes a file whole under a temporary name beside it, then puts it in
// place: a reader never sees half of it, and a link in its place is
// replaced, never followed.
// Makes the folders that are missing, for the user alone (as the menu tool
// makes them).
bool makeFolders(const fs::path& dir) {
  struct stat st;
  if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  if (dir.has_parent_path() && dir.parent_path() != dir && !makeFolders(dir.parent_path())) return false;
  return ::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST;
}

bool writeFileAtomically(const fs::path& dir, const std::string& name, const std::string& contents) {
  if (!makeFolders(dir)) return false;
  std::string tmpl = (dir / ("." + name + ".XXXXXX")).string();
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return false;
  size_t done = 0;
  while (done < contents.size()) {
    ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  bool ok = done == contents.size() && ::fchmod(fd, 0600) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(tmpl.c_str(), (dir / name).c_str()) == 0;
  if (!ok) ::unlink(tmpl.c_str());
  return ok;
}

// The desktop files that a merge file already lists, so that a group keeps
// its other items.
std::vector<std::string> listedDesktopFiles(const fs::path& mergeFile) {
  std::vector<std::string> files;
  std::string text;
  if (!readFile(mergeFile, text)) return files;
  const std::string open = "<Filename>", close = "</Filename>";
  for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
    size_t start = at + open.size(), end = text.find(close, start);
    if (end == std::string::npos) break;
    std::string name = text.substr(start, end - start);
    // Only names the menu tool itself writes (and XML needs no escapes for).
    bool plain = name.size() > 8 && name.compare(name.size() - 8, 8, ".desktop") == 0;
    for (char c : name)
      plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-');
    if (plain) files.push_back(name);
  }
  return files;
}

struct Places {
  fs::path directories, applications, merged;
};

Places placesOf(const MenuFolders& f) {
  return {fs::path(f.dataHome) / "desktop-directories", fs::path(f.dataHome) / "applications",
          fs::path(f.configHome) / "menus" / "applications-merged"};
}

bool installed(const MenuFolders& folders, const MenuFiles& files) {
  Places p = placesOf(folders);
  std::string dir, desk;
  return readFile(p.directories / files.directoryFile, dir) && dir == files.directoryEntry &&
         readFile(p.applications / files.desktopFile, desk) && desk == files.desktopEntry &&
         fs::exists(p.merged / files.menuFile);
}

// The menu tool in the user's mode, on copies of the two entries in a
// folder of its own that goes again afterwards.
bool installByTool(const MenuFolders& folders, const MenuFiles& files) {
  if (folders.tool.empty() || ::access(folders.tool.c_str(), X_OK) != 0) return false;
  for (const std::string* p : {&folders.home, &folders.dataHome, &folders.configHome, &folders.temp})
    if (!plainPath(*p)) return false;
  std::string tmpl = folders.temp + "/progman-XXXXXX";
  if (!::mkdtemp(tmpl.data())) return false;
  fs::path work(tmpl);
  bool ok = writeFileAtomically(work, files.directoryFile, files.directoryEntry) &&
            writeFileAtomically(work, files.desktopFile, files.desktopEntry);
  if (ok) {
    ProcessSpec spec;
    spec.program = folders.tool;
    spec.args = {folders.tool, "install", "--mode", "user", (work / files.directoryFile).string(),
                 (work / files.desktopFile).string()};
    spec.dir = work.string();
    // The folders decided here, whatever the environment says, and the
    // user's mode even for the administrator.
    spec.environment = environmentWith(
        {"HOME=" + folders.home, "XDG_DATA_HOME=" + folders.dataHome, "XDG_CONFIG_HOME=" + folders.configHome,
         "TMPDIR=" + folders.temp, "XDG_UTILS_INSTALL_MODE=user"},
        {"XDG_UTILS_DEBUG_LEVEL"});
    ok = runAndWait(spec, kMenuToolTimeoutMs) == 0;
  }
  std::error_code ec;
  fs::remove_all(work, ec);
  return ok && installed(folders, files);
}

bool installDirectly(const MenuFolders& folders, const MenuFiles& files) {
  if (folders.dataHome.empty() || folders.configHome.empty()) return false;
  Places p = placesOf(folders);
  std::vector<std::string> listed = listedDesktopFiles(p.merged / files.menuFile);
  if (std::find(listed.begin(), listed.end(), files.desktopFile) == listed.end()) listed.push_back(files.desktopFile);
  return writeFileAtomically(p.directories, files.directoryFile, files.directoryEntry) &&
         writeFileAtomically(p.applications, files.desktopFile, files.desktopEntry) &&
         writeFileAtomically(p.merged, files.menuFile, menuMerge(files, listed));
}

// ------------------------------------------------------------ the service

class Conversation : public DdeServerConversation {
 public:
  explicit Conversation(const MenuFolders& folders) : folders_(folders) {}

  bool execute(std::string_view command) override {
    std::optional<ProgmanCommand> c = parseProgmanCommand(command);
    if (!c) return false;
    std::string name = lower(c->name);
    if (name == "creategroup") return createGroup(c->args);
    if (name == "additem") return addItem(c->args);
    return false;
  }

 private:
  // CreateGroup(name[, group file]): the group later items go into. The
  // folder appears with its first item (the menu shows no empty folders).
  bool createGroup(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2 || args[0].empty() || !writable(args[0])) return false;
    group_ = args[0];
    return true;
  }

  // AddItem(command line[, name[, icon path[, icon index[, x, y[, working
  // directory[, hot key[, minimised[, separate]]]]]]]]): the command line
  // names a program file by its folder (a host path), a backslash and its
  // file name. The icon path names no picture the menu can show; the entry
  // shows the programs' own icon.
  bool addItem(const std::vector<std::string>& args) {
    if (!group_ || args.empty() || args.size() > kMaxItemArgs) return false;
    for (size_t k : {3u, 4u, 5u, 7u, 8u, 9u})
      if (k < args.size() && !args[k].empty() && !isNumber(args[k])) return false;
    const std::string& line = args[0];
    size_t cut = line.rfind('\\');
    if (line.empty() || line[0] != '/' || cut == std::string::npos) return false;
    std::string dir = line.substr(0, cut);
    std::string file = line.substr(cut + 1);
    if (file.empty() || file.find('/') != std::string::npos || file == "." || file == "..") return false;
    MenuItem item;
    item.group = *group_;
    item.program = findProgramIn(dir, file);
    if (item.program.empty()) item.program = (dir.back() == '/' ? dir : dir + "/") + withoutExe(file);
    std::string built = item.program.substr(item.program.rfind('/') + 1);
    item.name = args.size() > 1 && !args[1].empty() ? args[1] : built;
    item.workingDir = dir;
    if (args.size() > 6 && !args[6].empty()) {
      if (args[6][0] != '/') return false;
      item.workingDir = args[6];
    }
    if (!folders_.programIcon.empty() && fs::exists(folders_.programIcon)) item.icon = folders_.programIcon;
    return installMenuItem(folders_, item);
  }

  const MenuFolders& folders_;
  std::optional<std::string> group_;
};

std::string environmentPath(const char* name) {
  const char* v = std::getenv(name);
  return v && v[0] == '/' ? std::string(v) : std::string();
}

}  // namespace

std::optional<ProgmanCommand> parseProgmanCommand(std::string_view text) {
  Cursor c{text};
  c.skipBlanks();
  if (!c.take('[')) return std::nullopt;
  c.skipBlanks();
  ProgmanCommand cmd;
  while (!c.atEnd() && ((c.peek() >= 'A' && c.peek() <= 'Z') || (c.peek() >= 'a' && c.peek() <= 'z')))
    cmd.name += c.s[c.i++];
  if (cmd.name.empty()) return std::nullopt;
  c.skipBlanks();
  if (c.take('(')) {
    c.skipBlanks();
    if (!c.take(')')) {
      for (;;) {
        std::optional<std::string> arg = parseArgument(c);
        if (!arg) return std::nullopt;
        cmd.args.push_back(std::move(*arg));
        if (c.take(',')) continue;
        if (c.take(')')) break;
        return std::nullopt;
      }
    }
    c.skipBlanks();
  }
  if (!c.take(']')) return std::nullopt;
  c.skipBlanks();
  if (!c.atEnd()) return std::nullopt;
  return cmd;
}

std::optional<MenuFiles> menuFiles(const MenuItem& item) {
  for (const std::string* v : {&item.group, &item.name, &item.program, &item.workingDir, &item.icon})
    if (!writable(*v)) return std::nullopt;
  if (item.group.empty() || item.name.empty() || item.program.empty() || item.workingDir.empty()) return std::nullopt;
  std::string groupId = kVendor + idPart(item.group);
  std::string itemId = groupId + "-" + idPart(item.name);
  if (itemId.size() > kMaxIdLength) return std::nullopt;
  MenuFiles f;
  f.directoryFile = groupId + ".directory";
  f.directoryEntry = "[Desktop Entry]\nType=Directory\nName=" + escaped(item.group) + "\n";
  f.desktopFile = itemId + ".desktop";
  f.desktopEntry = "[Desktop Entry]\nType=Application\nName=" + escaped(item.name) + "\nExec=" +
                   escaped(execArgument(item.program)) + "\nPath=" + escaped(item.workingDir) + "\n";
  if (!item.icon.empty()) f.desktopEntry += "Icon=" + escaped(item.icon) + "\n";
  f.desktopEntry += "Terminal=false\n";
  f.menuFile = "user-" + groupId + ".menu";
  return f;
}

std::string menuMerge(const MenuFiles& files, const std::vector<std::string>& desktopFiles) {
  std::string menuName = files.directoryFile.substr(0, files.directoryFile.find('.'));
  std::string out =
      "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
      "    \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n";
  out += std::string(kMergeMark) + "\n";
  out += "<Menu>\n    <Name>Applications</Name>\n<Menu>\n    <Name>" + menuName + "</Name>\n    <Directory>" +
         files.directoryFile + "</Directory>\n    <Include>\n";
  for (const std::string& d : desktopFiles) out += "        <Filename>" + d + "</Filename>\n";
  out += "    </Include>\n</Menu>\n</Menu>\n";
  return out;
}

bool installMenuItem(const MenuFolders& folders, const MenuItem& item) {
  std::optional<MenuFiles> files = menuFiles(item);
  if (!files) return false;
  return installByTool(folders, *files) || installDirectly(folders, *files);
}

MenuFolders MenuFolders::ofUser() {
  MenuFolders f;
  f.home = environmentPath("HOME");
  if (f.home.empty())
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') f.home = pw->pw_dir;
  f.dataHome = environmentPath("XDG_DATA_HOME");
  if (f.dataHome.empty() && !f.home.empty()) f.dataHome = f.home + "/.local/share";
  f.configHome = environmentPath("XDG_CONFIG_HOME");
  if (f.configHome.empty() && !f.home.empty()) f.configHome = f.home + "/.config";
  f.temp = environmentPath("TMPDIR");
  if (f.temp.empty()) f.temp = "/tmp";
  if (::access(kMenuTool, X_OK) == 0) f.tool = kMenuTool;
  f.programIcon = resourceRoot() + "/icon.png";
  return f;
}

ProgramManager::ProgramManager(MenuFolders folders) : folders_(std::move(folders)) {}

std::unique_ptr<DdeServerConversation> ProgramManager::connect(std::string_view topic) {
  if (lower(topic) != kProgramManagerService) return nullptr;
  return std::make_unique<Conversation>(folders_);
}

}  // namespace tk
