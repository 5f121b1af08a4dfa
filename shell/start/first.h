#pragma once
// The introductory screen: plays the introductory video in its framed panel
// and, when the video ends or the user skips it (a click, Esc or Enter),
// releases itself and shows the main menu at the next tick.

#include "shell/kit.h"
#include "toolkit/media.h"
#include "toolkit/timer.h"

inline constexpr const char* kIntroVideoFile = "data1\\veram.avi";

class Tfirstflc : public shell::Screen {
 public:
  Tfirstflc();

  tk::Image* Image1 = nullptr;
  tk::Panel* p1 = nullptr;
  tk::MediaPlayer* med1 = nullptr;
  tk::Timer* Timer1 = nullptr;

  int ticks() const { return ticks_; }

  void FormCreate(tk::Component* sender);
  void FormShow(tk::Component* sender);
  void Timer1Timer(tk::Component* sender);
  void FormClick(tk::Component* sender);
  void Image1Click(tk::Component* sender);
  void p1Click(tk::Component* sender);
  void FormKeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  void FormClose(tk::Component* sender, tk::CloseAction& action);

 private:
  void skip();
  void handOver();

  // Counts the first two ticks, then stays at 2.
  int ticks_ = 0;
  // A skip that came before the video was open.
  bool skipped_ = false;
};

inline Tfirstflc* firstflc = nullptr;
