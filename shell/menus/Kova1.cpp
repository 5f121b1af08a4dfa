// Tfkova1: the main menu with its tiles, music and exit.
#include "shell/menus/Kova1.h"

#include <string>

#include "shell/info/about.h"
#include "shell/info/about1.h"
#include "shell/screens.h"
#include "shell/titles.h"

namespace {

// The nine tiles, by tag 1 to 9: place, strip period and the section menu
// each opens.
struct Tile {
  int left, top, periodMs;
  const char* opens;
};
constexpr Tile kTiles[9] = {
    {64, 88, 500, "Tfrm41"},  {64, 222, 600, "Tfrm51"},  {64, 357, 400, "Tfrm01"},
    {267, 88, 500, "Tfrm31"}, {267, 222, 800, "Tfrm21"}, {267, 357, 700, "Tfrm11"},
    {477, 88, 700, "Tfrm61"}, {477, 222, 800, "Tfrm71"}, {477, 357, 900, "Tfrm81"},
};
constexpr int kTileWidth = 131, kTileHeight = 100;
constexpr int kSheetCells = 25, kSlots = 10;

// Ring positions of the three hotspots before the tiles.
constexpr int kExitPos = 1, kTitlePos = 2, kAboutPos = 3;

}  // namespace

Tfkova1::Tfkova1() : Screen("Tfkova1") {
  BIND_HANDLERS(Tfkova1,
                FormCreate, FormShow, FormActivate, FormDeactivate, FormKeyDown, FormClose, Label1Click,
                Label2Click, Image2Click, Image5Click, Image5MouseMove, Label2MouseMove, Label3MouseMove,
                Label4MouseMove, m1MouseMove, Timer12Timer, ms1Click, ms2Click);
  for (int k = 1; k <= 9; ++k) {
    handlers.notify["Timer" + std::to_string(k) + "Timer"] = [this, k](tk::Component*) { StripTimer(k); };
  }
  load();
  m1 = get<tk::Image>("m1");
  ms1 = get<tk::Image>("ms1");
  ms2 = get<tk::Image>("ms2");
  Image1 = get<tk::Image>("Image1");
  Image2 = get<tk::Image>("Image2");
  Image5 = get<tk::Image>("Image5");
  Label1 = get<tk::Label>("Label1");
  Label2 = get<tk::Label>("Label2");
  Label3 = get<tk::Label>("Label3");
  Label4 = get<tk::Label>("Label4");
  med1 = get<tk::MediaPlayer>("med1");
  Timer12 = get<tk::Timer>("Timer12");
  for (int k = 1; k <= 9; ++k) {
    sheets_[size_t(k - 1)] = get<tk::Image>("m" + std::to_string(k * 11));
    stripTimers_[size_t(k - 1)] = get<tk::Timer>("Timer" + std::to_string(k));
  }
  // The file name is there from the start, so that the audio browser,
  // borrowing the music before its first tick has opened it, can still
  // reopen it on the way back.
  med1->fileName = kMenuMusicFile;
}

void Tfkova1::FormCreate(tk::Component*) {
  ringPos_ = 0;
  titleFlag_ = aboutFlag_ = exitFlag_ = false;
  musicTicks_ = 0;
  title_ = shell::RaisedHighlight(Image1, &titleFlag_, Label2);
  about_ = shell::RaisedHighlight(Image2, &aboutFlag_);
  exit_ = shell::RaisedHighlight(Image5, &exitFlag_);
  // The three highlights lie behind the background until hovered.
  Image1->sendToBack();
  Image2->sendToBack();
  Image5->sendToBack();

  ring_ = shell::FocusRing(this, &ringPos_);
  ring_.add(Image5);
  ring_.add(Label2);
  ring_.add(Image2);
  for (int j = 1; j <= 9; ++j) {
    const Tile& t = kTiles[j - 1];
    tk::Label* tile = create<tk::Label>();
    tile->setParent(this);
    tile->setColor(color());  // opaque, in the menu's colour, under its strip
    tile->setBounds({t.left, t.top, kTileWidth, kTileHeight});
    tile->bringToFront();
    tile->setCursor(shell::kHotspotCursor);
    tile->onClick = Label1->onClick;
    tile->onMouseMove = Label1->onMouseMove;
    tile->tag = j;
    tiles[size_t(j - 1)] = tile;
    strips_[size_t(j - 1)] = shell::StripScroller(stripTimers_[size_t(j - 1)], tile, sheets_[size_t(j - 1)],
                                                  kSheetCells, kSlots, t.periodMs);
    ring_.add(tile);
  }
  ring_.back = [this] { shell::runClick(Image5); };
  // After every key: a highlight not at the ring position is lowered.
  ring_.tail = [this] {
    if (ringPos_ != kExitPos) exit_.lower();
    if (ringPos_ != kTitlePos) title_.lower();
    if (ringPos_ != kAboutPos) about_.lower();
  };

  // Last: an error here ends the creation with the menu already usable.
  shell::loadTitles();
}

void Tfkova1::FormShow(tk::Component*) {
  Timer12->setEnabled(true);
  frameShow();
}

void Tfkova1::FormActivate(tk::Component*) {
  frameActivate();
  for (auto& s : strips_) s.start();
}

void Tfkova1::FormDeactivate(tk::Component*) {
  // The music goes on under the other screens.
  for (auto& s : strips_) s.stop();
}

void Tfkova1::StripTimer(int k) { strips_[size_t(k - 1)].tick(); }

void Tfkova1::FormKeyDown(tk::Component*, int& key, tk::ShiftState) { ring_.keyDown(key); }

void Tfkova1::FormClose(tk::Component*, tk::CloseAction& action) { refuseClose(action); }

void Tfkova1::Label1Click(tk::Component* sender) {
  int tag = sender->tag;
  if (tag < 1 || tag > 9) return;
  shell::openScreen(kTiles[tag - 1].opens);
}

void Tfkova1::Label2Click(tk::Component*) {
  shell::openModal(frm22);
  // The card is done with once its modal display has ended.
  if (frm22) frm22->release();
}

void Tfkova1::Image2Click(tk::Component*) { shell::open(fabout); }

void Tfkova1::Image5Click(tk::Component*) { tk::app().terminate(); }

void Tfkova1::Image5MouseMove(tk::Component*, tk::ShiftState, int, int) { Image5->setCursor(shell::kHotspotCursor); }

void Tfkova1::Label2MouseMove(tk::Component*, tk::ShiftState, int, int) { title_.raise(); }
void Tfkova1::Label3MouseMove(tk::Component*, tk::ShiftState, int, int) { about_.raise(); }
void Tfkova1::Label4MouseMove(tk::Component*, tk::ShiftState, int, int) { exit_.raise(); }

void Tfkova1::m1MouseMove(tk::Component*, tk::ShiftState, int, int) {
  exit_.lower();
  about_.lower();
  title_.lower();
}

void Tfkova1::Timer12Timer(tk::Component*) {
  if (musicTicks_ < 3) ++musicTicks_;
  if (musicTicks_ == 2) {
    startMusic();
  } else if (musicTicks_ == 3) {
    // At the very end, from the start; but only while the music is on: music
    // switched off at its end (a pause does nothing to a stopped player)
    // stays silent until it is switched on again.
    if (ms1->visible() && med1->isOpen() && med1->position() == med1->length()) {
      med1->pause();
      med1->setPosition(0);
      med1->play();
    }
  }
}

void Tfkova1::startMusic() {
  try {
    if (!med1->isOpen()) med1->open();
  } catch (const tk::Error& e) {
    // Music that cannot be played is given up after this one error box.
    Timer12->setEnabled(false);
    tk::app().showError(e.what());
    return;
  }
  med1->play();
  ms1->show();
}

void Tfkova1::ms1Click(tk::Component*) {
  ms1->hide();
  ms2->show();
  med1->pause();
}

void Tfkova1::ms2Click(tk::Component*) {
  ms2->hide();
  ms1->show();
  med1->play();
}
