// The article-list browser kind that Tfrm14 and Tfrm64 configure.
#include "browsers/article_lists/article_browser.h"

#include "shell/screens.h"
#include "shell/un1.h"

namespace browsers {

// top_ is declared before steps_, so it already holds 0 when steps_ is constructed with it. kRows
// rows are shown and a page step is kPage.
ArticleBrowser::ArticleBrowser(const ArticleKind& kind)
    : ColumnBrowser(kind.className), kind_(kind), steps_(readers::PagingKind::Text, kRows, kPage, top_) {
  BIND_HANDLERS(ArticleBrowser, FormCreate, FormShow, FormKeyDown, lablstClick, lablstDblClick);
}

void ArticleBrowser::build() {
  // These hooks route the column browser's pane fill, clear, render and paging to this list.
  ColumnBrowser::build(kind_.browser, {.paneFill = [this](int n) { fill(n); },
                                       .paneClear = [this] { clear(); },
                                       .paneRender = [this] { renderRows(); },
                                       .paneSteps = [this]() -> readers::PageSteps& { return steps_; }});
  // Labels lis1..lis6 become lis[0..5].
  for (int i = 0; i < kRows; ++i) lis[size_t(i)] = get<tk::Label>("lis" + std::to_string(i + 1));
  lablst = get<tk::Label>("lablst");
  // Line and page steps redraw the six rows through this hook.
  steps_.redraw = [this] { renderRows(); };
}

void ArticleBrowser::FormCreate(tk::Component*) {
  for (tk::Label* row : lis) {
    row->setTransparent(true);
    row->setFontColor(tk::colors::blue);
  }
  config().headingLine = titlesLine(kind_.headingLine);
  createEngine();
  openTree();
  // Range records are 16 wide and number-list entries are 8 wide.
  ranges_.load(kind_.rangeTable, 16);
  numbers_.load(kind_.numberList, 8);
  catalogue_.load(kind_.catalogue, kind_.catalogueWidth);
  titles_.open(kind_.articleTitles);
}

void ArticleBrowser::FormShow(tk::Component*) { showEngine(); }

void ArticleBrowser::FormKeyDown(tk::Component*, int& key, tk::ShiftState) {
  if (key == tk::keys::Escape) back();
}

// Field 4 of the topic names a range row from 1. For example, field 4 = 3 reads range row 2; if
// that row holds 10..12, number-list entries 10, 11 and 12 each give a catalogue number c. Article
// c then takes its title from catalogue record c - 1. A field of 0 lists nothing.
void ArticleBrowser::fill(int record) {
  // 1. The list is emptied by the render of the next column already.
  articles_.clear();
  // 2, 3. The topic's range of the number list, each entry an article.
  const int32_t r = tree().field(record, 4);
  if (r > 0) {
    const auto [first, last] = ranges_.range(r - 1);
    const bool zeroTest = tree().level(record) <= kind_.zeroTestColumns;
    if (!(zeroTest && (first == 0 || last == 0))) {
      // The kind's capacity caps the list even when the range is longer.
      for (int64_t p = first; p <= last && int(articles_.size()) < kind_.capacity; ++p) {
        const int32_t c = numbers_.number(int(p));
        // Catalogue record c (from 1); a number outside the catalogue reads
        // no field and fails there.
        const int32_t offset = catalogue_.field(c - 1, kind_.catalogueOffsetField);
        const int32_t length = catalogue_.field(c - 1, kind_.catalogueLengthField);
        articles_.push_back({titles_.read(offset, length), c - 1});
      }
    }
  }
  // 4, 5.
  top_ = 0;
  steps_.setCount(int(articles_.size()));
  renderRows();
}

void ArticleBrowser::clear() {
  articles_.clear();
  top_ = 0;
  steps_.setCount(0);
  renderRows();
}

// Rows fill from top_ onward and any rows left over are hidden. For example, with 8 articles and
// top_ = 5, articles 5 to 7 fill rows 0 to 2 and rows 3 to 5 are hidden.
void ArticleBrowser::renderRows() {
  int row = 0;
  for (int64_t i = top_; i < int64_t(top_) + kRows; ++i) {
    if (i < 0 || i >= int64_t(articles_.size())) continue;
    const Article& a = articles_[size_t(i)];
    tk::Label* l = lis[size_t(row++)];
    l->show();
    l->setCaption(std::string(kind_.rowPrefix) + a.title);
    l->tag = a.value;
  }
  for (; row < kRows; ++row) lis[size_t(row)]->hide();
}

void ArticleBrowser::lablstClick(tk::Component*) { renderRows(); }

// Only an article row opens the viewer; the lablst label itself is ignored. The row's catalogue
// entry and its caption, with the prefix included, are passed to the viewer through un1.
void ArticleBrowser::lablstDblClick(tk::Component* sender) {
  auto* row = dynamic_cast<tk::Label*>(sender);
  if (!row || row == lablst) return;
  un1::SelectedRecord = row->tag;
  un1::SelectedTitle = row->caption();
  shell::openScreen(kind_.viewer);
}

}  // namespace browsers
