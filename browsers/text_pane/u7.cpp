// Tfrm7: the topic browser with a text pane, for the seventeen topic sets.
#include "browsers/text_pane/u7.h"

#include "shell/un1.h"

const TopicSetFiles Tfrm7::kSetFiles[kSets] = {
    {"data\\1veram31", "data\\veram32", "data\\veram33", 56},
    {"data\\1veram313", "data\\veram314", "data\\veram315", 57},
    {"data\\1veram310", "data\\veram311", "data\\veram312", 58},
    {"data\\1veram37", "data\\veram38", "data\\veram39", 59},
    {"data\\1veram34", "data\\veram35", "data\\veram36", 60},
    {"data\\1veram51", "data\\veram52", "data\\veram53", 54},
    {"data\\1veram54", "data\\veram55", "data\\veram56", 55},
    {"data\\1veram21", "data\\veram22", "data\\veram23", 24},
    {"data\\1veram24", "data\\veram25", "data\\veram26", 25},
    {"data\\1veram27", "data\\veram28", "data\\veram29", 26},
    {"data\\1veram210", "data\\veram211", "data\\veram212", 27},
    {"data\\1veram213", "data\\veram214", "data\\veram215", 28},
    {"data\\1veram61", "data\\veram62", "data\\veram63", 68},
    {"data\\1veram71", "data\\veram72", "data\\veram73", 65},
    {"data\\1veram74", "data\\veram75", "data\\veram76", 66},
    {"data\\1veram77", "data\\veram78", "data\\veram79", 67},
    {"data\\1veram81", "data\\veram82", "data\\veram83", 72},
};

namespace {

// The files come from the set table when the screen is created.
const browsers::BrowserConfig kConfig{
    .treeLayout = 48,
    .titlePrefix = "",
    .recordLimit = 600,
    .firstColumnLimit = 100,
    .columnLimit = 70,
    .paneKind = browsers::PaneKind::TextWindow,
    .firstRenderClearsBreadcrumb = true,
    .breadcrumbWrapDepth = 10,
    .repaintEachTopRecord = false,
    .paneRepeatCodes = {{21, "lupmts", "m4"}, {22, "ldnmts", "m5"}},
    .breadcrumbColour = tk::colors::maroon,
};

}  // namespace

Tfrm7::Tfrm7() : ColumnBrowser("Tfrm7") {
  BIND_HANDLERS(Tfrm7, FormCreate, FormShow, labmtnClick, me3KeyDown, lmtnMouseMove);
  build(kConfig, {.paneFill = [this](int n) { fill(n); },
                  .paneClear = [this] { clear(); },
                  .paneSteps = [this]() -> readers::PageSteps& { return window_->steps(); }});
  lmtn = get<tk::Label>("lmtn");
  me3 = get<tk::Memo>("me3");
  labmtn = get<tk::Label>("labmtn");
  // The first line as it stands, each further one between blanks.
  window_ = std::make_unique<readers::TextWindow>(me3, lmtn, kLines, kPage, readers::LineFormat{"", "", " ", " "});
}

void Tfrm7::FormCreate(tk::Component*) {
  // 1. The breadcrumb's and the text's font.
  lcap->setFont(shell::displayFont(kRowFontPixels, true, lcap->font().color));
  lmtn->setFont(shell::displayFont(kRowFontPixels, true, lmtn->font().color));
  // 2 .. 4. The engine; the line breaker out of sight.
  me3->setTop(2000);
  createEngine();
  // 5. The set's files and heading; a value outside the table loads nothing.
  const int s = un1::TopicSet;
  if (s < 1 || s > kSets) return;
  const TopicSetFiles& f = kSetFiles[s - 1];
  config().treeIndexFile = f.treeIndex;
  config().treeTitleFile = f.treeTitles;
  openTree();
  bodies_.open(f.bodies);
  Label4->setCaption(browsers::titlesLine(f.headingLine));
}

void Tfrm7::FormShow(tk::Component*) { showEngine(); }

void Tfrm7::fill(int record) {
  // The six fields of the record are converted, the reserved one too.
  int32_t fields[6];
  for (int k = 1; k <= 6; ++k) fields[k - 1] = tree().field(record, k);
  window_->setText(bodies_.read(fields[3], fields[4]));
}

void Tfrm7::clear() { window_->setText({}); }

void Tfrm7::labmtnClick(tk::Component*) { window_->render(); }

void Tfrm7::me3KeyDown(tk::Component*, int& key, tk::ShiftState) {
  if (key == tk::keys::Escape) back();
}

// The pointer over the text hides the overflow label where it stands,
// emptied and 0 wide; the back highlight stays as it is.
void Tfrm7::lmtnMouseMove(tk::Component*, tk::ShiftState, int, int) { overflow().hideInPlace(); }
