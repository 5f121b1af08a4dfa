#pragma once
// What the fuzz targets share: a scratch folder that is the current
// directory (so that program file names resolve in it), and writing an input
// as a file there.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

// The scratch folder, made once per process and entered.
inline const std::filesystem::path& scratch() {
  static const std::filesystem::path dir = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tulma-fuzz-XXXXXX").string();
    std::filesystem::path d = ::mkdtemp(tmpl.data());
    std::filesystem::create_directories(d / "data");
    std::filesystem::current_path(d);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(scratch(), ec);
    });
    return d;
  }();
  return dir;
}

// Writes bytes to a path relative to the scratch folder.
inline void writeFile(const std::string& relative, const uint8_t* data, size_t size) {
  const std::filesystem::path p = scratch() / relative;
  std::FILE* f = std::fopen(p.c_str(), "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

}  // namespace fuzz
