// Tfrm63: the topic browser with audio clips.
#include "browsers/audio/uni63.h"

#include "shell/menus/Kova1.h"
#include "shell/un1.h"
#include "toolkit/errors.h"

void MenuMusicLoan::borrow() {
  if (lent_ || !fkova1) return;
  lent_ = true;
  loopWasRunning_ = fkova1->Timer12->enabled();
  fkova1->Timer12->setEnabled(false);
  fkova1->med1->close();
}

void MenuMusicLoan::giveBack() {
  if (!lent_) return;
  lent_ = false;
  if (!fkova1 || !loopWasRunning_) return;
  // The loop is running again whatever the reopening does.
  struct Restart {
    ~Restart() { fkova1->Timer12->setEnabled(true); }
  } restart;
  fkova1->med1->open();
  if (fkova1->ms1->visible()) fkova1->med1->play();
}

Tfrm63::Tfrm63() : Screen("Tfrm63") {
  BIND_HANDLERS(Tfrm63, FormCreate, FormShow, FormActivate, FormClose, Label1Click, Label6Click, labmtnClick,
                co1Click, co1Change, co1KeyDown, lupmtsClick, lupmtpClick, ldnmtpClick, ldnmtsClick, lupmtsMouseDown,
                lupmtsMouseUp, t1Timer);
  on("ldnmtsMouseDown", &Tfrm63::lupmtsMouseDown);
  on("ldnmtsMouseUp", &Tfrm63::lupmtsMouseUp);
  on("me3KeyDown", &Tfrm63::co1KeyDown);
  load();
  co1 = get<tk::ComboBox>("co1");
  L_name = get<tk::Label>("L_name");
  med1 = get<tk::MediaPlayer>("med1");
  me3 = get<tk::Memo>("me3");
  window_ = std::make_unique<readers::TextWindow>(me3, get<tk::Label>("lmtn"), kShownLines, kPageStep,
                                                  readers::LineFormat{"", "", " ", " "});
  paneRepeat_ = readers::AutoRepeat(get<tk::Timer>("t1"), repeatCode_);
  paneRepeat_.add(21, get<tk::Label>("lupmts"), get<tk::Image>("m4"));
  paneRepeat_.add(22, get<tk::Label>("ldnmts"), get<tk::Image>("m5"));
}

void Tfrm63::FormCreate(tk::Component*) {
  music_.borrow();
  me3->setTop(2000);
  for (const char* p : {"m4", "m5", "m6"}) get<tk::Image>(p)->sendToBack();
  med1->fileName = kClipSound;
  med1->open();
  tree_.load("data\\1veram69", 64);
  texts_.open("data\\veram611");
  clips_.load("data\\1veram612", 16);
  get<tk::Label>("Label4")->setCaption(un1::Titles[86]);
}

void Tfrm63::FormShow(tk::Component*) {
  frameShow();
  paneClear();
}

void Tfrm63::FormActivate(tk::Component*) { frameActivate(); }

void Tfrm63::FormClose(tk::Component*, tk::CloseAction& action) { refuseClose(action); }

// Back: the clip ends, the music is handed back, the screen goes, in this
// order; a music that cannot be reopened still gets its loop back, and the
// screen still goes.
void Tfrm63::Label1Click(tk::Component*) {
  med1->eject();
  med1->close();
  leave();
  music_.giveBack();
}

void Tfrm63::co1KeyDown(tk::Component*, int& key, tk::ShiftState) {
  if (key == tk::keys::Escape) Label1Click(nullptr);
}

void Tfrm63::emptyClipBox() {
  co1->clear();
  co1->setText("");
  L_name->setCaption("");
}

int Tfrm63::clipCount() const { return co1->count(); }

// What every column render does first on this screen: the clip box loses its
// items, then the pane is cleared.
void Tfrm63::paneClear() {
  co1->clear();
  Label6Click(nullptr);
}

void Tfrm63::Label6Click(tk::Component*) {
  if (med1->mode() == tk::MediaMode::Playing) med1->pause();
  co1->setText("");
  L_name->setCaption(co1->text());
  window_->setText("");
}

void Tfrm63::labmtnClick(tk::Component*) { window_->render(); }

void Tfrm63::paneFill(int column, int record, const std::string& caption) {
  const int r = record - 1;
  window_->setText(texts_.read(tree_.field(r, 4), tree_.field(r, 5)));
  // The clip box is filled only for topics of the first five columns.
  if (column < 1 || column > kClipColumns) return;
  emptyClipBox();
  const int32_t first = tree_.field(r, 8);
  const int32_t last = tree_.field(r, 7);
  if (first == 0 || last < first) return;
  int i = 0;
  for (int64_t c = first; c <= last; ++c) {
    const int32_t start = clips_.field(int(c - 1), 1);
    const int32_t end = clips_.field(int(c - 1), 2);
    if (++i > kClipSlots) throw tk::RangeError();
    start_[size_t(i - 1)] = start;
    end_[size_t(i - 1)] = end;
    co1->add(std::to_string(i) + " " + un1::Titles[94]);
    co1->setText(caption);
    L_name->setCaption(co1->text());
  }
}

// Plays the chosen clip. A clip the player cannot play (its end before its
// start, or past the end of the sound) plays nothing and reports nothing.
void Tfrm63::co1Click(tk::Component*) {
  const int i = co1->itemIndex() + 1;
  if (i < 1 || i > kClipSlots) return;
  const int64_t from = start_[size_t(i - 1)], to = end_[size_t(i - 1)];
  const int64_t length = med1->length();  // "No MCI device open" when the sound is not open
  if (from < 0 || to < from || to > length) return;
  med1->play(from, to);
}

void Tfrm63::co1Change(tk::Component*) { L_name->setCaption(co1->text()); }

void Tfrm63::lupmtsClick(tk::Component*) { window_->steps().lineUp(); }
void Tfrm63::lupmtpClick(tk::Component*) { window_->steps().pageUp(); }
void Tfrm63::ldnmtpClick(tk::Component*) { window_->steps().pageDown(); }
void Tfrm63::ldnmtsClick(tk::Component*) { window_->steps().lineDown(); }

void Tfrm63::lupmtsMouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  paneRepeat_.buttonDown(sender, button);
}

void Tfrm63::lupmtsMouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  paneRepeat_.buttonUp(sender, button);
}

void Tfrm63::t1Timer(tk::Component*) { paneRepeat_.tick(); }
