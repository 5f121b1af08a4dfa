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

namespace {

const browsers::BrowserConfig kConfig{
    .treeIndexFile = "data\\1veram69",
    .treeTitleFile = "data\\veram610",
    .treeLayout = 64,
    .titlePrefix = "",
    .recordLimit = 500,
    .firstColumnLimit = 60,
    .columnLimit = 60,
    .paneKind = browsers::PaneKind::TextWindowWithClips,
    .firstRenderClearsBreadcrumb = true,
    .breadcrumbWrapDepth = 10,
    .repaintEachTopRecord = false,
    .paneRepeatCodes = {{21, "lupmts", "m4"}, {22, "ldnmts", "m5"}},
    .breadcrumbColour = tk::colors::maroon,
};

constexpr int kHeadingLine = 86;
constexpr int kClipWordLine = 94;

}  // namespace

Tfrm63::Tfrm63() : ColumnBrowser("Tfrm63") {
  BIND_HANDLERS(Tfrm63, FormCreate, FormShow, labmtnClick, co1Click, co1Change, co1KeyDown);
  on("me3KeyDown", &Tfrm63::co1KeyDown);
  build(kConfig, {.paneFill = [this](int n) { paneFill(tree().level(n), n, tree().title(n)); },
                  .paneClear = [this] { paneClear(); },
                  .paneSteps = [this]() -> readers::PageSteps& { return window_->steps(); }});
  co1 = get<tk::ComboBox>("co1");
  L_name = get<tk::Label>("L_name");
  med1 = get<tk::MediaPlayer>("med1");
  me3 = get<tk::Memo>("me3");
  window_ = std::make_unique<readers::TextWindow>(me3, get<tk::Label>("lmtn"), kShownLines, kPageStep,
                                                  readers::LineFormat{"", "", " ", " "});
}

// Creation stops at a clip sound, tree index or clip table that cannot be
// read; the music is lent from the start, so the way back hands it back.
void Tfrm63::FormCreate(tk::Component*) {
  music_.borrow();
  createEngine();
  me3->setTop(2000);
  med1->fileName = kClipSound;
  med1->open();
  openTree();
  texts_.open("data\\veram611");
  clips_.load("data\\1veram612", 16);
  Label4->setCaption(browsers::titlesLine(kHeadingLine));
}

void Tfrm63::FormShow(tk::Component*) { showEngine(); }

void Tfrm63::back() {
  med1->eject();
  med1->close();
  leave();
  music_.giveBack();
}

void Tfrm63::co1KeyDown(tk::Component*, int& key, tk::ShiftState) {
  if (key == tk::keys::Escape) back();
}

void Tfrm63::emptyClipBox() {
  co1->clear();
  co1->setText("");
  L_name->setCaption("");
}

int Tfrm63::clipCount() const { return co1->count(); }

// What every column render does first on this screen: the clip box loses its
// items; then the pane is cleared: a playing clip pauses, the box's text and
// the window are emptied.
void Tfrm63::paneClear() {
  co1->clear();
  if (med1->mode() == tk::MediaMode::Playing) med1->pause();
  co1->setText("");
  L_name->setCaption(co1->text());
  window_->setText("");
}

void Tfrm63::labmtnClick(tk::Component*) { window_->render(); }

void Tfrm63::paneFill(int column, int record, const std::string& caption) {
  window_->setText(texts_.read(tree().fields(record, 4, 5)));
  // The clip box is filled only for topics of the first five columns.
  if (column < 1 || column > kClipColumns) return;
  emptyClipBox();
  const int32_t first = tree().field(record, 8);
  const int32_t last = tree().field(record, 7);
  if (first == 0 || last < first) return;
  int i = 0;
  for (int64_t c = first; c <= last; ++c) {
    const int32_t start = clips_.field(int(c - 1), 1);
    const int32_t end = clips_.field(int(c - 1), 2);
    if (++i > kClipSlots) throw tk::RangeError();
    start_[size_t(i - 1)] = start;
    end_[size_t(i - 1)] = end;
    co1->add(std::to_string(i) + " " + browsers::titlesLine(kClipWordLine));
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

