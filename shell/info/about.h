#pragma once
// The about screen: a picture with an animated band and a window of credit
// lines from the credits file that rolls upward every 1.3 seconds.

#include <array>

#include "shell/kit.h"
#include "shell/strip.h"

inline constexpr const char* kCreditsFile = "data\\veram001";

class Tfabout : public shell::Screen {
 public:
  Tfabout();

  tk::Image* Image1 = nullptr;  // the background
  tk::Label* pan = nullptr;     // the band of the strip animation
  tk::Label* Label1 = nullptr;  // the back hover area
  tk::Image* Image2 = nullptr;  // the back picture
  tk::Image* m1 = nullptr;      // the strip sheet
  tk::ListBox* ls1 = nullptr;   // the credit lines
  tk::Timer* Timer1 = nullptr;  // the credits roll
  tk::Timer* Timer2 = nullptr;  // the strip animation
  // The five credit slots, Label2 to Label6.
  std::array<tk::Label*, 5> slots{};

  int rollPosition() const { return roll_; }
  const shell::StripScroller& strip() const { return strip_; }

  void FormCreate(tk::Component* sender);
  void FormShow(tk::Component* sender);
  void FormActivate(tk::Component* sender);
  void Timer1Timer(tk::Component* sender);
  void Timer2Timer(tk::Component* sender);
  void Label1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void Image1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void Image2Click(tk::Component* sender);
  void FormKeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  void FormClose(tk::Component* sender, tk::CloseAction& action);

 private:
  shell::StripScroller strip_;
  bool backRaised_ = false;
  shell::RaisedHighlight back_;
  int lines_ = 0;
  int roll_ = -1;
};

DECLARE_SCREEN(Tfabout, fabout);
