#pragma once
// Small media files made for the media tests and benchmarks with the ffmpeg
// command, in a folder under the system's temporary folder that the test
// processes share, so that each file is made once.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "testing/content_folder.h"

namespace tk::testmedia {

inline const std::filesystem::path& folder() {
  static std::filesystem::path dir = [] {
    std::filesystem::path p = std::filesystem::temp_directory_path() / ("tk-media-fixtures-" + std::to_string(getuid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return dir;
}

// Runs ffmpeg with `args` (inputs and options, without the output) into a file
// of the folder named after `name` and the arguments, unless an earlier run
// (of this or another test process) made it already; the file's full path, or
// empty when ffmpeg failed.
inline std::string make(const std::string& name, const std::string& args) {
  std::filesystem::path base = name;
  std::string key = base.stem().string() + "-" + std::to_string(std::hash<std::string>{}(args)) +
                    base.extension().string();
  std::string out = (folder() / key).string();
  if (std::filesystem::exists(out)) return out;
  // Made under a name of this process, then renamed, so that processes
  // running side by side never see half a file.
  std::string part = (folder() / ("part-" + std::to_string(getpid()) + "-" + key)).string();
  std::string cmd = "ffmpeg -nostdin -v error -y " + args + " '" + part + "' >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) return {};
  std::error_code ec;
  std::filesystem::rename(part, out, ec);
  return ec ? std::string() : out;
}

// A sine tone WAV: codec (pcm_s16le, adpcm_ms, ...), sample rate, channels, ms.
inline std::string wav(const std::string& name, const std::string& codec, int rate = 22050, int channels = 1,
                       int ms = 2000) {
  return make(name, "-f lavfi -i sine=frequency=440:sample_rate=" + std::to_string(rate) +
                        ":duration=" + std::to_string(ms / 1000.0) + " -ac " + std::to_string(channels) +
                        " -c:a " + codec);
}

// A test-pattern AVI of the given size and video codec, with a tone in the
// given sound codec (none when empty).
inline std::string avi(const std::string& name, const std::string& vcodec, const std::string& acodec,
                       int width = 320, int height = 240, int ms = 2000, int fps = 15) {
  std::string dur = std::to_string(ms / 1000.0);
  std::string args = "-f lavfi -i testsrc=size=" + std::to_string(width) + "x" + std::to_string(height) +
                     ":rate=" + std::to_string(fps) + ":duration=" + dur;
  if (!acodec.empty()) args += " -f lavfi -i sine=frequency=440:sample_rate=22050:duration=" + dur;
  args += " -c:v " + vcodec;
  if (!acodec.empty()) args += " -c:a " + acodec + " -ac 1";
  return make(name, args);
}

// A folder of this process's own, removed at exit.
inline const std::filesystem::path& scratch() {
  static testkit::ContentFolder folder("tk-media");
  static const std::filesystem::path dir = folder.dir();
  return dir;
}

// Puts a copy of `from` at scratch()/relative (folders made as needed).
inline std::string place(const std::string& relative, const std::string& from) {
  std::filesystem::path out = scratch() / relative;
  std::filesystem::create_directories(out.parent_path());
  std::filesystem::copy_file(from, out, std::filesystem::copy_options::overwrite_existing);
  return out.string();
}

// The first `bytes` bytes of another file, in the scratch folder.
inline std::string truncated(const std::string& name, const std::string& from, size_t bytes) {
  std::filesystem::path outPath = scratch() / name;
  std::filesystem::create_directories(outPath.parent_path());
  std::string out = outPath.string();
  std::ifstream in(from, std::ios::binary);
  std::string data(bytes, '\0');
  in.read(data.data(), std::streamsize(bytes));
  data.resize(size_t(in.gcount()));
  std::ofstream(out, std::ios::binary) << data;
  return out;
}

inline std::string textFile(const std::string& name, const std::string& text) {
  std::filesystem::path outPath = scratch() / name;
  std::filesystem::create_directories(outPath.parent_path());
  std::string out = outPath.string();
  std::ofstream(out, std::ios::binary) << text;
  return out;
}

}  // namespace tk::testmedia
