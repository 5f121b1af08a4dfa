// The conversation component and the table of this process's services.
#include "toolkit/dde.h"

#include <map>
#include <mutex>

#include "toolkit/kind.h"
#include "toolkit/progman.h"

namespace tk {

namespace {

// There is one registry per process, guarded by its mutex. It holds the set services under
// lower-case names and the program manager, which is built on first request.
struct Registry {
  std::mutex lock;
  std::map<std::string, std::shared_ptr<DdeService>> services;
  std::shared_ptr<DdeService> programManager;
};

Registry& registry() {
  // The function-local static is created on first use, and C++ makes that initialisation
  // thread-safe.
  static Registry r;
  return r;
}

// Only ASCII A to Z are lowered, so "ProgMan" and "progman" give the same key, and all other bytes
// pass unchanged.
std::string key(std::string_view name) {
  std::string k(name);
  for (char& c : k)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return k;
}

}  // namespace

DdeServerConversation::~DdeServerConversation() = default;
DdeService::~DdeService() = default;

void setDdeService(std::string_view name, std::shared_ptr<DdeService> service) {
  Registry& r = registry();
  std::lock_guard<std::mutex> g(r.lock);
  // A null service erases the entry, so later lookups fall back to the built-in service, if any.
  if (service) r.services[key(name)] = std::move(service);
  else r.services.erase(key(name));
}

std::shared_ptr<DdeService> ddeService(std::string_view name) {
  Registry& r = registry();
  std::lock_guard<std::mutex> g(r.lock);
  auto it = r.services.find(key(name));
  // A service set under the name wins over the built-in one.
  if (it != r.services.end()) return it->second;
  // The desktop's program manager answers for the user who runs the program.
  if (key(name) == kProgramManagerService) {
    // The program manager is made once per process, under the lock, and the same instance is
    // returned afterwards.
    if (!r.programManager) r.programManager = std::make_shared<ProgramManager>(MenuFolders::ofUser());
    return r.programManager;
  }
  return nullptr;
}

DdeClientConv::DdeClientConv(Form* owner, std::string name) : Component(owner, std::move(name)) {}

DdeClientConv::~DdeClientConv() { closeLink(); }

bool DdeClientConv::openLink() {
  // Opening always drops an existing link first.
  closeLink();
  service_ = tk::ddeService(ddeService);
  if (service_) server_ = service_->connect(ddeTopic);
  // A service that refuses the topic is released too, so linked() is false and no half-open link
  // remains.
  if (!server_) service_.reset();
  return linked();
}

bool DdeClientConv::executeMacro(std::string_view command, bool waitForCompletion) {
  if (!server_) return false;
  bool done = server_->execute(command);
  // Without waiting, the result is true even when the service refused; the command has still run
  // by the time this returns.
  return waitForCompletion ? done : true;
}

void DdeClientConv::closeLink() {
  server_.reset();
  service_.reset();
}

void DdeClientConv::registerKind() {
  Kind<DdeClientConv>("ddeclient", "component")
      .property("ddeservice", [](DdeClientConv& c, const StoredValue& v) { c.ddeService = v.raw(); })
      .property("ddetopic", [](DdeClientConv& c, const StoredValue& v) { c.ddeTopic = v.raw(); });
}

}  // namespace tk
