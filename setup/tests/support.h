#pragma once
// What the launcher's tests share: temporary folders (the test-support
// library's content folders), files written and read back, and a program
// manager that only records what it is sent.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "testing/content_folder.h"
#include "toolkit/dde.h"

namespace setuptest {

namespace fs = std::filesystem;

using TempDir = testkit::ContentFolder;

void writeFile(const fs::path& file, std::string_view bytes, bool executable = false);
std::string readFile(const fs::path& file);
// Every file below dir, relative to it, sorted.
std::vector<std::string> filesBelow(const fs::path& dir);

// A program that writes its working directory and then its arguments, each
// ended by a zero byte, to `marker`.
std::string markerProgram(const fs::path& marker);
// Waits (up to ten seconds) until the file exists and is complete (ends with
// the program's closing line); its contents, or empty.
std::string awaitMarker(const fs::path& marker);

// What a recording service was sent.
struct Traffic {
  std::vector<std::string> topics;    // one per connection
  std::vector<std::string> commands;  // every execute string, in order
  int openConversations = 0;
};

// A service that answers on one topic and takes every command.
class RecordingService : public tk::DdeService {
 public:
  explicit RecordingService(std::string topic = "progman") : topic_(std::move(topic)) {}
  std::unique_ptr<tk::DdeServerConversation> connect(std::string_view topic) override;
  std::shared_ptr<Traffic> traffic = std::make_shared<Traffic>();

 private:
  std::string topic_;
};

}  // namespace setuptest
