#pragma once
// Dynamic data exchange between programs of this desktop: the client
// conversation component a form owns, and the services a conversation
// connects to by service and topic name.
//
//   ddeclient DdeClientConv1 ddeservice=progman ddetopic=progman   (the form)
//
//   auto* conv = form->get<tk::DdeClientConv>("DdeClientConv1");
//   conv->openLink();
//   conv->executeMacro("[creategroup(\"Group\")]", false);
//   conv->closeLink();
//
// Services live in this process: "progman" (toolkit/progman.h) is built in,
// and a test can put a service of its own under any name.

#include <memory>
#include <string>
#include <string_view>

#include "toolkit/component.h"

namespace tk {

// The server side of one conversation: takes execute transactions.
class DdeServerConversation {
 public:
  virtual ~DdeServerConversation();
  // Carries out a command string; true when the service accepted and did it.
  virtual bool execute(std::string_view command) = 0;
};

// A service: answers connections on the topics it serves.
class DdeService {
 public:
  virtual ~DdeService();
  // A new conversation on `topic`, or null when the topic is not served.
  virtual std::unique_ptr<DdeServerConversation> connect(std::string_view topic) = 0;
};

// Puts a service under a name for the rest of the run (null takes it away,
// and a built-in service comes back). Names are matched ignoring case.
void setDdeService(std::string_view name, std::shared_ptr<DdeService> service);
// The service of that name: the one set, else the built-in one, else null.
std::shared_ptr<DdeService> ddeService(std::string_view name);

// The client conversation: opens a link to a service's topic and sends it
// execute transactions. Nothing here raises; the results say what happened.
class DdeClientConv : public Component {
 public:
  explicit DdeClientConv(Form* owner, std::string name = {});
  ~DdeClientConv() override;

  // What openLink connects to; the stored descriptions' kind "ddeclient"
  // gives them as `ddeservice` and `ddetopic`.
  std::string ddeService;
  std::string ddeTopic;
  static void registerKind();

  // Connects to the service and topic; false when nothing answers. No
  // service program is started to answer a link that fails.
  bool openLink();
  // Sends the command string whole as an execute transaction. Without
  // waiting, the result is only whether the link took it; waiting, it is
  // whether the service carried the command out.
  bool executeMacro(std::string_view command, bool waitForCompletion);
  void closeLink();
  bool linked() const { return server_ != nullptr; }

 private:
  std::shared_ptr<DdeService> service_;
  std::unique_ptr<DdeServerConversation> server_;
};

}  // namespace tk
