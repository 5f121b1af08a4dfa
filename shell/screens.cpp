// The registry of screens by class name.
#include "shell/screens.h"

#include <map>

namespace shell {

namespace {
// Built on first use: screens register themselves during static
// initialisation, in no particular order.
struct Registered {
  ScreenOpener open;
  bool modal = false;
};
std::map<std::string, Registered>& registry() {
  static std::map<std::string, Registered> r;
  return r;
}
}  // namespace

bool registerScreen(const std::string& className, ScreenOpener open, bool modal) {
  registry()[className] = {std::move(open), modal};
  return true;
}

bool openScreen(const std::string& className) {
  auto it = registry().find(className);
  if (it == registry().end()) return false;
  it->second.open();
  return true;
}

bool hasScreen(const std::string& className) { return registry().count(className) != 0; }

std::vector<std::string> screenClasses(bool withModal) {
  std::vector<std::string> out;
  for (const auto& [name, r] : registry())
    if (withModal || !r.modal) out.push_back(name);
  return out;
}

}  // namespace shell
