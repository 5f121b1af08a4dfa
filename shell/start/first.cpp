// Tfirstflc: the introductory video.
#include "shell/start/first.h"

#include <string>

#include "shell/menus/Kova1.h"
#include "toolkit/picture.h"

Tfirstflc::Tfirstflc() : Screen("Tfirstflc") {
  BIND_HANDLERS(Tfirstflc,
                FormCreate, FormShow, Timer1Timer, FormClick, Image1Click, p1Click, FormKeyDown, FormClose);
  load();
  Image1 = get<tk::Image>("Image1");
  p1 = get<tk::Panel>("p1");
  med1 = get<tk::MediaPlayer>("med1");
  Timer1 = get<tk::Timer>("Timer1");
}

void Tfirstflc::FormCreate(tk::Component*) {
  ticks_ = 0;
  med1->setDisplay(p1);
}

void Tfirstflc::FormShow(tk::Component*) { frameShow(); }

void Tfirstflc::Timer1Timer(tk::Component*) {
  if (ticks_ < 2) ++ticks_;
  if (ticks_ == 1 && !skipped_) {
    med1->fileName = kIntroVideoFile;
    try {
      med1->open();
      med1->play();
    } catch (const tk::Error& e) {
      // A video that cannot be played ends the intro at once; the error box
      // comes up over the main menu once this tick is done.
      handOver();
      std::string message = e.what();
      tk::app().post([message] { tk::app().showError(message); });
      return;
    }
  }
  if (!skipped_ && med1->position() < med1->length()) return;
  handOver();
}

void Tfirstflc::handOver() {
  Timer1->setEnabled(false);
  med1->eject();
  med1->close();
  // The intro is not shown again: its picture goes now, before the main
  // menu decodes its own, and is not kept for later.
  Image1->clearPicture();
  tk::forgetStoredPictures(className());
  release();
  if (fkova1) {
    fkova1->show();
    fkova1->repaint();
  }
}

void Tfirstflc::skip() {
  // The next tick finds the video at its end. Before the first tick there is
  // no open player: that tick then ends the intro without opening it.
  skipped_ = true;
  if (med1->isOpen()) med1->setPosition(med1->length());
}

void Tfirstflc::FormClick(tk::Component*) { skip(); }
void Tfirstflc::Image1Click(tk::Component*) { skip(); }
void Tfirstflc::p1Click(tk::Component*) { skip(); }

void Tfirstflc::FormKeyDown(tk::Component*, int& key, tk::ShiftState) {
  if (key == tk::keys::Escape || key == tk::keys::Return) shell::runClick(Image1);
}

void Tfirstflc::FormClose(tk::Component*, tk::CloseAction& action) { refuseClose(action); }
