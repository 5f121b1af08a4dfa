#pragma once
// Files that are not plain readable data, put where a test expects a data
// file: a folder, a pipe without a writer, endless and empty devices, a file
// whose reading fails, a link that loops and (when not root) a file nobody
// may read. Every reader of the program must report these as failures,
// quickly, without raising from the stream layer.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tk::testing {

enum class Special { Folder, Pipe, EndlessDevice, EmptyDevice, FailingRead, LinkLoop, NoPermission };

inline const char* specialName(Special s) {
  switch (s) {
    case Special::Folder: return "folder";
    case Special::Pipe: return "pipe";
    case Special::EndlessDevice: return "endless device";
    case Special::EmptyDevice: return "empty device";
    case Special::FailingRead: return "failing read";
    case Special::LinkLoop: return "link loop";
    case Special::NoPermission: return "no permission";
  }
  return "?";
}

// A test name for a kind ("endless_device").
inline std::string specialTestName(Special s) {
  std::string n = specialName(s);
  for (char& c : n)
    if (c == ' ') c = '_';
  return n;
}

// The kinds this process can make: root reads a file without permissions.
inline std::vector<Special> specialKinds() {
  std::vector<Special> kinds{Special::Folder,      Special::Pipe,     Special::EndlessDevice,
                             Special::EmptyDevice, Special::FailingRead, Special::LinkLoop};
  if (::geteuid() != 0) kinds.push_back(Special::NoPermission);
  return kinds;
}

// Replaces whatever is at path with a special file of the given kind; false
// when it cannot be made.
inline bool makeSpecial(const std::filesystem::path& path, Special kind) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  std::filesystem::create_directories(path.parent_path(), ec);
  switch (kind) {
    case Special::Folder:
      return std::filesystem::create_directory(path, ec);
    case Special::Pipe:
      return ::mkfifo(path.c_str(), 0600) == 0;
    case Special::EndlessDevice:
      return ::symlink("/dev/zero", path.c_str()) == 0;
    case Special::EmptyDevice:
      return ::symlink("/dev/null", path.c_str()) == 0;
    case Special::FailingRead:
      // A regular file by its type whose reading at offset 0 fails (EIO).
      return ::symlink("/proc/self/mem", path.c_str()) == 0;
    case Special::LinkLoop:
      return ::symlink(path.filename().c_str(), path.c_str()) == 0;
    case Special::NoPermission:
      std::ofstream(path, std::ios::binary) << "some bytes";
      return ::chmod(path.c_str(), 0) == 0;
  }
  return false;
}

}  // namespace tk::testing
