// Tfrm410: the book reader.
#include "browsers/books/uni410.h"

#include <algorithm>
#include <array>
#include <string>

#include "shell/un1.h"

namespace {

// The heading of book k: Titles lines joined by " - ", the first leftmost.
constexpr std::array<std::array<int, 3>, Tfrm410::kBooks> kHeadings = {{
    {50, 44, 0}, {50, 45, 0}, {50, 48, 0}, {50, 53, 47}, {52, 44, 0}, {52, 45, 0},
    {52, 48, 0}, {52, 49, 0}, {52, 53, 47}, {51, 46, 0}, {51, 53, 47}, {51, 48, 0},
}};

const browsers::BrowserConfig kConfig{
    .treeLayout = 40,
    .titlePrefix = "",
    .recordLimit = 750,
    .firstColumnLimit = 100,
    .columnLimit = 50,
    .paneKind = browsers::PaneKind::BookPages,
    .firstRenderClearsBreadcrumb = true,
    .breadcrumbWrapDepth = 7,
    .repaintEachTopRecord = true,
    .paneRepeatCodes = {{21, "lupmts", "m4"}, {22, "ldnmts", "m5"}, {23, "Label7", "Image3"}, {24, "Label8", "Image4"}},
    .breadcrumbColour = tk::colors::maroon,
};

}  // namespace

Tfrm410::Tfrm410() : ColumnBrowser("Tfrm410") {
  BIND_HANDLERS(Tfrm410, FormCreate, FormShow, lablstClick, Label7Click, Label8Click, memo1KeyDown);
  build(kConfig, {.paneFill = [this](int n) {
                    const auto [first, last] = tree().fields(n, 4, 5);
                    paneFill(first, last);
                  },
                  .paneClear = [this] { paneClear(); },
                  .paneRender = [this] { lablstClick(nullptr); },
                  .paneSteps = [this]() -> readers::PageSteps& { return window_->steps(); }});
  memo1 = get<tk::Memo>("memo1");
  window_ = std::make_unique<readers::TextWindow>(memo1, get<tk::Label>("lmtn"), kShownLines, kPageStep,
                                                  readers::LineFormat{"", "", " ", " "});
}

void Tfrm410::FormCreate(tk::Component*) {
  get<tk::Image>("Image3")->sendToBack();
  get<tk::Image>("Image4")->sendToBack();
  const int k = un1::SelectedRecord;
  if (k >= 0 && k < kBooks) {
    book_ = k;
    base_ = browsers::BookPages::kBase[size_t(k)];
  }
  createEngine();
  // The page store, then the book's table of contents and its titles; a
  // file that cannot be read stops here and the reader opens empty.
  pages_.open();
  if (book_ < 0) return;
  config().treeIndexFile = "data\\1veram" + std::to_string(454 + 2 * book_);
  config().treeTitleFile = "data\\veram" + std::to_string(453 + 2 * book_);
  openTree();
  std::string heading;
  for (int line : kHeadings[size_t(book_)]) {
    if (!line) continue;
    if (!heading.empty()) heading += " - ";
    heading += browsers::titlesLine(line);
  }
  Label4->setCaption(heading);
}

void Tfrm410::FormShow(tk::Component*) {
  memo1->setTop(1000);
  showEngine();
}

void Tfrm410::memo1KeyDown(tk::Component*, int& key, tk::ShiftState) {
  if (key == tk::keys::Escape) back();
}

void Tfrm410::loadPage(int32_t page) {
  window_->setText(pages_.pageText(book_, page));
  window_->steps().setBound(std::max(window_->lineCount() - kBoundLines, 0));
}

// The select's last step: an entry whose first and last pages are both above
// 0 lists its pages and shows the first; any other leaves the pane as the
// render left it, empty.
void Tfrm410::paneFill(int32_t first, int32_t last) {
  if (first > 0 && last > 0) {
    pageList_.clear();
    // A range longer than the page list holds lists its first 2000 pages.
    for (int64_t p = first; p <= last && int(pageList_.size()) < kPageSlots; ++p) pageList_.push_back(int32_t(p));
    if (!pageList_.empty()) {
      slot_ = 1;
      loadPage(pageList_[0]);
    }
  }
  window_->render();
}

// Every column render's first step: no page list, an empty window.
void Tfrm410::paneClear() {
  pageList_.clear();
  slot_ = 0;
  window_->setText("");
}

void Tfrm410::lablstClick(tk::Component*) { window_->render(); }

void Tfrm410::turn(int direction) {
  // Each repetition moves one slot on and the end of the list stops it.
  // After a page that cannot be read the slot stays on it, so the next step
  // goes on beyond it.
  for (;;) {
    const int next = slot_ + direction;
    if (next < 1 || next > pageCount()) return;
    slot_ = next;
    loadPage(pageList_[size_t(slot_ - 1)]);
    if (!memo1->text().empty()) return;
  }
}

void Tfrm410::Label7Click(tk::Component*) { turn(-1); }

void Tfrm410::Label8Click(tk::Component*) { turn(+1); }

