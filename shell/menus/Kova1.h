#pragma once
// The main menu: nine animated section tiles that open the section menus,
// the title hotspot (credits card), the about hotspot, the exit hotspot (the
// only way to end the program), and the background music with its on and
// off icons.

#include <array>

#include "shell/focusring.h"
#include "shell/kit.h"
#include "shell/strip.h"
#include "toolkit/media.h"

inline constexpr const char* kMenuMusicFile = "data1\\veram.wav";

class Tfkova1 : public shell::Screen {
 public:
  Tfkova1();

  // MenuMusic: what the audio topic browser borrows while it is open, and
  // nothing else of the main menu. The player holds the music's file name
  // from the menu's creation on, through every close and open; the music tick
  // counter stays at 3 from the third tick on, so that the loop timer, when
  // enabled again, only restarts the music at its end and never opens the
  // file again; ms1 is visible exactly when the music is switched on.
  // Disabling Timer12 stops the loop and closing med1 silences the music; to
  // hand it back, open med1, play it if ms1 is visible, and enable Timer12.
  tk::MediaPlayer* med1 = nullptr;
  tk::Timer* Timer12 = nullptr;
  tk::Image* ms1 = nullptr;

  tk::Image* m1 = nullptr;
  tk::Image* ms2 = nullptr;
  tk::Image* Image1 = nullptr;  // title highlight
  tk::Image* Image2 = nullptr;  // about highlight
  tk::Image* Image5 = nullptr;  // exit highlight
  tk::Label* Label1 = nullptr;  // template of the tile hotspots
  tk::Label* Label2 = nullptr;  // title hotspot
  tk::Label* Label3 = nullptr;  // about hover area
  tk::Label* Label4 = nullptr;  // exit hover area
  // The nine tile hotspots (tags 1 to 9), created at run time.
  std::array<tk::Label*, 9> tiles{};

  const shell::FocusRing& ring() const { return ring_; }
  const shell::StripScroller& strip(int k) const { return strips_[size_t(k - 1)]; }
  bool titleRaised() const { return titleFlag_; }
  bool aboutRaised() const { return aboutFlag_; }
  bool exitRaised() const { return exitFlag_; }

  void FormCreate(tk::Component* sender);
  void FormShow(tk::Component* sender);
  void FormActivate(tk::Component* sender);
  void FormDeactivate(tk::Component* sender);
  void FormKeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  void FormClose(tk::Component* sender, tk::CloseAction& action);
  void Label1Click(tk::Component* sender);
  void Label2Click(tk::Component* sender);
  void Image2Click(tk::Component* sender);
  void Image5Click(tk::Component* sender);
  void Image5MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void Label2MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void Label3MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void Label4MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void m1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void StripTimer(int k);
  void Timer12Timer(tk::Component* sender);
  void ms1Click(tk::Component* sender);
  void ms2Click(tk::Component* sender);

 private:
  void startMusic();

  std::array<tk::Image*, 9> sheets_{};
  std::array<tk::Timer*, 9> stripTimers_{};
  std::array<shell::StripScroller, 9> strips_;
  int ringPos_ = 0;
  bool titleFlag_ = false, aboutFlag_ = false, exitFlag_ = false;
  shell::RaisedHighlight title_, about_, exit_;
  shell::FocusRing ring_;
  int musicTicks_ = 0;
};

inline Tfkova1* fkova1 = nullptr;
