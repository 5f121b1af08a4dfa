// The launcher tests' shared helpers.
#include "setup/tests/support.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace setuptest {

namespace {
// Four characters long; awaitMarker relies on that length.
constexpr const char* kMarkerEnd = "done";
}

void writeFile(const fs::path& file, std::string_view bytes, bool executable) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  out.close();
  // The stream is checked after close, so a failed final flush also throws.
  if (!out) throw std::runtime_error("cannot write " + file.string());
  // Only the owner's execute bit is added; the other permission bits stay as created.
  if (executable) fs::permissions(file, fs::perms::owner_exec, fs::perm_options::add);
}

// A file that cannot be opened gives an empty string.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> filesBelow(const fs::path& dir) {
  std::vector<std::string> files;
  std::error_code ec;
  // Any error ends the walk quietly. A missing folder gives an empty list, and a later error keeps
  // what was found so far.
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (!it->is_directory()) files.push_back(fs::relative(it->path(), dir).string());
  // Sorted so that tests can compare against a fixed list.
  std::sort(files.begin(), files.end());
  return files;
}

std::string markerProgram(const fs::path& marker) {
  // The marker is written under another name and moved into place whole.
  std::string m = marker.string();
  // printf '%s\0' ends each field with a zero byte, and "done" is written without one. The whole
  // output goes to "<marker>.part" and is then moved into place.
  return "#!/bin/sh\n{ printf '%s\\0' \"$(pwd)\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; printf '" + std::string(kMarkerEnd) +
         "'; } > '" + m + ".part'\nmv '" + m + ".part' '" + m + "'\n";
}

std::string awaitMarker(const fs::path& marker) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    if (fs::exists(marker)) {
      std::string s = readFile(marker);
      // For example, "/w\0a\0done" is returned as "/w\0a\0". A file that lacks the ending is still
      // being written, so the wait goes on.
      if (s.size() >= 4 && s.substr(s.size() - 4) == kMarkerEnd) return s.substr(0, s.size() - 4);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return {};
}

namespace {

// Counts itself in the shared record while it exists, so a test can check that every conversation
// was closed.
class Recorder : public tk::DdeServerConversation {
 public:
  explicit Recorder(std::shared_ptr<Traffic> t) : traffic_(std::move(t)) { ++traffic_->openConversations; }
  ~Recorder() override { --traffic_->openConversations; }
  bool execute(std::string_view command) override {
    traffic_->commands.emplace_back(command);
    // Every command is accepted.
    return true;
  }

 private:
  // Shared, so the record outlives the service if a conversation ends later than the service.
  std::shared_ptr<Traffic> traffic_;
};

}  // namespace

// Every topic asked for is recorded, refused ones too. Only the service's own topic gets a
// conversation; any other gets null.
std::unique_ptr<tk::DdeServerConversation> RecordingService::connect(std::string_view topic) {
  traffic->topics.emplace_back(topic);
  if (topic != topic_) return nullptr;
  return std::make_unique<Recorder>(traffic);
}

}  // namespace setuptest
