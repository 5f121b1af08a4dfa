// The launcher's form: the program manager commands it builds and its handlers.
#include "setup/Unit1.h"

#include "toolkit/application.h"
#include "toolkit/files.h"
#include "toolkit/shell_exec.h"

namespace Unit1 {

namespace {
constexpr const char* kGroup = "Dorvantis";
constexpr const char* kItem = "Tulma";
// The item's command line is the folder followed by this.
constexpr const char* kItemProgram = "\\tulma.EXE";
constexpr char Q = '"';
}  // namespace

std::string createGroupCommand() { return std::string("[creategroup(") + Q + kGroup + Q + ")]"; }

std::string addItemCommand(std::string_view d) {
  std::string cmd = "[ADDITEM(";
  cmd += Q;
  cmd += d;
  cmd += kItemProgram;
  cmd += Q;
  cmd += ',';
  cmd += Q;
  cmd += kItem;
  cmd += Q;
  cmd += ", ";
  cmd += Q;
  cmd += ' ';
  cmd += d;
  cmd += Q;
  cmd += ",1)]";
  return cmd;
}

}  // namespace Unit1

TForm1::TForm1() : tk::Form("TForm1") {
  BIND_HANDLERS(TForm1, FormCreate, Label1Click, Label3Click, Label2Click);
  load();
  Image1 = get<tk::Image>("Image1");
  Label1 = get<tk::Label>("Label1");
  Label2 = get<tk::Label>("Label2");
  Label3 = get<tk::Label>("Label3");
  med1 = get<tk::MediaPlayer>("med1");
  DdeClientConv1 = get<tk::DdeClientConv>("DdeClientConv1");
}

void TForm1::FormCreate(tk::Component*) {
  med1->fileName = Unit1::kSound;
  med1->open();
  med1->play();
}

void TForm1::Label1Click(tk::Component*) {
  std::string d = tk::currentDirectory();
  std::string addItem = Unit1::addItemCommand(d);
  // Whether the link opened and the commands were carried out is not looked
  // at: the launcher ends either way.
  DdeClientConv1->openLink();
  DdeClientConv1->executeMacro(Unit1::createGroupCommand(), false);
  DdeClientConv1->executeMacro(addItem, false);
  DdeClientConv1->closeLink();
  tk::app().terminate();
}

void TForm1::Label3Click(tk::Component*) {
  // The main program of the current directory, whether it started or not.
  tk::shellOpen(Unit1::kMainProgram);
  tk::app().terminate();
}

void TForm1::Label2Click(tk::Component*) { tk::app().terminate(); }
