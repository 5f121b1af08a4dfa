#pragma once
// Small media files made for the media tests and benchmarks with the ffmpeg
// command, in a temporary folder removed at exit. Each file is made once per
// process.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace tk::testmedia {

inline const std::filesystem::path& folder() {
  static std::filesystem::path dir = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tkmedia-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    std::filesystem::path p = tmpl;
    static std::filesystem::path removeAtExit;
    removeAtExit = p;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(removeAtExit, ec);
    });
    return p;
  }();
  return dir;
}

// Runs ffmpeg with `args` (inputs and options, without the output) into
// folder()/name; the file's full path, or empty when ffmpeg failed.
inline std::string make(const std::string& name, const std::string& args) {
  static std::map<std::string, std::string> made;
  auto it = made.find(name);
  if (it != made.end()) return it->second;
  std::string out = (folder() / name).string();
  std::string cmd = "ffmpeg -nostdin -v error -y " + args + " '" + out + "' >/dev/null 2>&1";
  std::string result = std::system(cmd.c_str()) == 0 ? out : std::string();
  made[name] = result;
  return result;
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

// The first `bytes` bytes of another file.
inline std::string truncated(const std::string& name, const std::string& from, size_t bytes) {
  std::string out = (folder() / name).string();
  std::ifstream in(from, std::ios::binary);
  std::string data(bytes, '\0');
  in.read(data.data(), std::streamsize(bytes));
  data.resize(size_t(in.gcount()));
  std::ofstream(out, std::ios::binary) << data;
  return out;
}

inline std::string textFile(const std::string& name, const std::string& text) {
  std::string out = (folder() / name).string();
  std::ofstream(out, std::ios::binary) << text;
  return out;
}

}  // namespace tk::testmedia
