// The registry of screens by class name.
#include "shell/screens.h"

#include <map>

namespace shell {

namespace {
// Built on first use: screens register themselves during static
// initialisation, in no particular order.
std::map<std::string, ScreenOpener>& registry() {
  static std::map<std::string, ScreenOpener> r;
  return r;
}
}  // namespace

bool registerScreen(const std::string& className, ScreenOpener open) {
  registry()[className] = std::move(open);
  return true;
}

bool openScreen(const std::string& className) {
  auto it = registry().find(className);
  if (it == registry().end()) return false;
  it->second();
  return true;
}

bool hasScreen(const std::string& className) { return registry().count(className) != 0; }

}  // namespace shell
