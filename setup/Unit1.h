#pragma once
// The launcher's one form: its picture, the sound it plays when it opens,
// and the install, run and quit hotspots, each of which ends the launcher.

#include <string>
#include <string_view>

#include "toolkit/controls.h"
#include "toolkit/dde.h"
#include "toolkit/form.h"
#include "toolkit/media.h"

class TForm1 : public tk::Form {
 public:
  TForm1();

  void FormCreate(tk::Component* sender);
  void Label1Click(tk::Component* sender);  // install
  void Label3Click(tk::Component* sender);  // run
  void Label2Click(tk::Component* sender);  // quit

  tk::Image* Image1;
  tk::Label* Label1;
  tk::Label* Label2;
  tk::Label* Label3;
  tk::MediaPlayer* med1;
  tk::DdeClientConv* DdeClientConv1;
};

inline TForm1* Form1 = nullptr;

namespace Unit1 {

inline constexpr const char* kSound = "data1\\setup.wav";
inline constexpr const char* kMainProgram = "tulma.exe";

// The program manager's two commands: the group, then the main program's
// item in it for the folder d (the current directory).
std::string createGroupCommand();
std::string addItemCommand(std::string_view d);

}  // namespace Unit1
