// ColumnBrowser: the column engine every topic tree browser is configured from.
#include "browsers/column_browser.h"

#include "readers/visual_wrap.h"
#include "shell/un1.h"
#include "toolkit/errors.h"
#include "toolkit/picture.h"
#include "toolkit/text.h"

namespace browsers {

namespace {

constexpr int kViewportLeft = 20;
constexpr int kViewportTop = 105;
constexpr int kViewportHeight = 155;
constexpr int kTrackTop = 10;
constexpr int kTrackWidth = 15;
constexpr int kUpArrowDrop = 1;
constexpr int kDownArrowDrop = 103;
constexpr const char* kBreadcrumbJoin = " // ";

// The right edge of column k on the strip, less the given inset.
int fromRight(int k, int inset) { return ColumnBrowser::kStripWidth - ((k - 1) * ColumnBrowser::kColumnWidth + inset); }
int trackLeft(int k) { return fromRight(k, 21); }

int iconSlot(const char* file) {
  if (file == kIconOpened) return 1;
  if (file == kIconLeaf) return 2;
  return 0;
}

}  // namespace

const std::string& titlesLine(int i) {
  static const std::string none;
  return i >= 1 && i < int(un1::Titles.size()) ? un1::Titles[size_t(i)] : none;
}

ColumnBrowser::ColumnBrowser(std::string className)
    : Screen(std::move(className)), repeat_(nullptr, code_) {
  BIND_HANDLERS(ColumnBrowser, FormActivate, FormClose, Label1Click, Label1MouseMove, Laev1DblClick, lablst1Click,
                map1Click, mdp1Click, m2Click, m3Click, Label2MouseDown, Label2MouseUp, t1Timer, Label3MouseMove,
                Label5Click, Label6Click, Panel2MouseMove);
}

void ColumnBrowser::build(BrowserConfig config, PaneHooks hooks) {
  config_ = std::move(config);
  hooks_ = std::move(hooks);
  for (const PaneRepeat& p : config_.paneRepeatCodes) {
    on(std::string(p.hotspot) + "MouseDown", &ColumnBrowser::paneStepMouseDown);
    on(std::string(p.hotspot) + "MouseUp", &ColumnBrowser::paneStepMouseUp);
  }
  if (hooks_.paneSteps) {
    BIND_HANDLERS(ColumnBrowser, lupmtsClick, lupmtpClick, ldnmtpClick, ldnmtsClick);
  }
  load();
  m1 = get<tk::Image>("m1");
  Label1 = get<tk::Label>("Label1");
  m6 = get<tk::Image>("m6");
  Label4 = get<tk::Label>("Label4");
  lcap = get<tk::Label>("lcap");
  Panel1 = get<tk::Panel>("Panel1");
  Panel2 = get<tk::Panel>("Panel2");
  labcamov = get<tk::Label>("labcamov");
  Image1 = get<tk::Image>("Image1");
  Image2 = get<tk::Image>("Image2");
  m2 = get<tk::Image>("m2");
  m3 = get<tk::Image>("m3");
  t1 = get<tk::Timer>("t1");
  repeat_ = readers::AutoRepeat(t1, code_);
  for (int k = 1; k <= kColumns; ++k) {
    Column& c = col(k);
    const std::string n = std::to_string(k);
    c.track = get<tk::Image>("mp" + n);
    c.up = get<tk::Image>("map" + n);
    c.down = get<tk::Image>("mdp" + n);
    c.steps = std::make_unique<readers::PageSteps>(readers::PagingKind::List, kRows, 0, c.top);
    c.steps->redraw = [this, k] { render(k); };
    c.selection = std::make_unique<readers::SelectionColour>(tk::colors::blue, tk::colors::red);
    repeat_.add(k, c.up, nullptr);
    repeat_.add(k + kColumns, c.down, nullptr);
  }
  for (const PaneRepeat& p : config_.paneRepeatCodes)
    repeat_.add(p.code, get<tk::Control>(p.hotspot), p.pressed ? get<tk::Image>(p.pressed) : nullptr);
  overflow_ = std::make_unique<readers::OverflowLabel>(
      labcamov, readers::OverflowStyle{
                    .copyFaceAndSize = true, .staysTransparent = false, .parkTop = -100, .hidingEmpties = true});
  back_ = shell::RaisedHighlight(m6, &backRaised_, Label1);
}

void ColumnBrowser::createEngine() {
  // 1. State.
  for (Column& c : columns_) {
    c.opened = nullptr;
    c.selection->forget();
  }
  position_ = kFirstPosition;
  depth_ = 0;
  backRaised_ = false;
  for (const char* name : {"m4", "m5"})
    if (auto* pic = dynamic_cast<tk::Image*>(find(name))) pic->sendToBack();
  m6->sendToBack();

  // 2. Viewport and strip.
  Panel1->setBounds({kViewportLeft, kViewportTop, clientWidth() - 2 * kViewportLeft, kViewportHeight});
  Panel2->setBounds({-(kStripWidth - Panel1->width()), 0, kStripWidth, Panel1->height()});
  Panel2->setColor(kStripColour);

  // 4. Tracks and arrows of the ten columns, off the strip until a column
  // with six items or more is filled.
  for (int k = 1; k <= kColumns; ++k) {
    Column& c = col(k);
    c.track->setBounds({trackLeft(k), kTrackTop, kTrackWidth, Panel2->height() - 2 * kTrackTop});
    c.up->setLeft(c.track->left());
    c.up->setTop(c.track->top() + kUpArrowDrop);
    c.up->bringToFront();
    c.up->tag = k;
    c.up->setCursor(shell::kHotspotCursor);
    c.down->setLeft(c.track->left());
    c.down->setTop(c.track->top() + kDownArrowDrop);
    c.down->bringToFront();
    c.down->tag = k + kColumns;
    c.down->setCursor(shell::kHotspotCursor);
    for (tk::Control* part : {static_cast<tk::Control*>(c.track), static_cast<tk::Control*>(c.up),
                              static_cast<tk::Control*>(c.down)})
      part->hide();
  }

  // 5. Heading.
  Label4->setCaption(config_.headingLine);

  // 6. Separators and the two bars.
  auto bar = [this](tk::Rect r) {
    auto* s = create<tk::Shape>();
    s->setParent(Panel2);
    s->setShape(tk::ShapeType::RoundRect);
    s->setBrushColor(tk::colors::red);
    s->setBounds(r);
  };
  for (int k = 1; k <= kColumns; ++k) bar({fromRight(k, 5), 0, 4, Panel2->height()});
  bar({0, 0, kStripWidth, 4});
  bar({0, Panel2->height() - 4, kStripWidth, 4});

  lcap->setFontColor(config_.breadcrumbColour);
}

void ColumnBrowser::openTree() {
  tree_.openIndex(config_.treeIndexFile, layoutOf(config_.treeLayout));
  tree_.openTitles(config_.treeTitleFile);
}

void ColumnBrowser::showEngine() {
  // 1. The frame.
  frameShow();
  overflow_->park();
  hideOverflow();

  // 3. The rows and their icons, off the strip until their column is
  // rendered; made before the tree is read, so that a tree that fails to
  // load leaves a screen whose rows exist.
  if (!rowsBuilt_) {
    rowsBuilt_ = true;
    const tk::Font font = shell::displayFont(kRowFontPixels, true, tk::colors::blue);
    const int h = tk::TextEngine::instance().lineHeight(font);
    for (int k = 1; k <= kColumns; ++k) {
      Column& c = col(k);
      for (int r = 1; r <= kRows; ++r) {
        auto* row = create<tk::Label>();
        row->setParent(Panel2);
        row->setAlignment(tk::Alignment::Right);
        row->setFont(font);
        row->setTransparent(true);
        row->setBounds({trackLeft(k) - (kRowWidth + kTrackWidth), (h + 5) * (r - 1) + 10, kRowWidth, h});
        row->tag = r;
        row->setCursor(shell::kHotspotCursor);
        row->onClick = [this, k](tk::Component* s) { select(k, static_cast<tk::Label*>(s)); };
        row->onMouseMove = [this](tk::Component* s, tk::ShiftState sh, int x, int y) { Label3MouseMove(s, sh, x, y); };
        row->hide();
        auto* icon = create<tk::Image>();
        icon->setParent(Panel2);
        icon->setAutoSize(true);
        icon->setTransparent(true);
        icon->setBounds({row->left() + kRowWidth, row->top(), 0, 0});
        icon->onMouseMove = [this](tk::Component* s, tk::ShiftState sh, int x, int y) { Panel2MouseMove(s, sh, x, y); };
        icon->hide();
        c.rows[size_t(r - 1)] = row;
        c.icons[size_t(r - 1)] = icon;
      }
    }
    labcamov->bringToFront();
  }

  // 2. The tree.
  std::function<void()> onTop;
  if (config_.repaintEachTopRecord) onTop = [this] { repaint(); };
  tree_.load(config_.titlePrefix, {config_.recordLimit, config_.firstColumnLimit, config_.columnLimit}, onTop);

  // 4, 5. Column 1, then the pane.
  fillColumn(1, tree_.firstColumn());
  render(1);
  if (hooks_.paneRender) hooks_.paneRender();
  // A tree larger than the screen holds shows what it holds, and says so.
  if (tree_.overCapacity()) throw tk::RangeError();
}

void ColumnBrowser::fillColumn(int k, std::vector<TopicItem> items) {
  Column& c = col(k);
  c.items = std::move(items);
  c.top = 0;
  c.steps->setCount(c.count());
  const bool track = c.count() >= kRows + 1;
  c.track->setVisible(track);
  c.up->setVisible(track);
  c.down->setVisible(track);
}

int ColumnBrowser::columnOf(const tk::Label* row, int* rowIndex) const {
  for (int k = 1; k <= kColumns; ++k) {
    const Column& c = column(k);
    for (int r = 0; r < kRows; ++r) {
      if (c.rows[size_t(r)] != row) continue;
      if (rowIndex) *rowIndex = r;
      return k;
    }
  }
  return 0;
}

void ColumnBrowser::setIcon(tk::Image* icon, const char* file) {
  const size_t slot = size_t(iconSlot(file));
  tk::PicturePtr& p = icons_[slot];
  // Loaded at first use. A file that cannot be loaded raises its error once,
  // abandoning that render or select; afterwards the screen shows no icon of
  // that kind and goes on, so that the error box does not come back on every
  // click and the columns still render.
  if (!p && !iconFailed_[slot]) {
    try {
      p = tk::loadPictureFile(file);
    } catch (...) {
      iconFailed_[slot] = true;
      icon->clearPicture();
      throw;
    }
  }
  if (p) icon->setPicture(p, file);
  else icon->clearPicture();
}

void ColumnBrowser::select(int n, tk::Label* row) {
  // A row of column 10 does nothing; nor does a label that is not a row.
  if (n < 1 || n >= kColumns || !row) return;
  int r = 0;
  if (columnOf(row, &r) != n) return;
  Column& c = col(n);
  const int record = row->tag;

  // 1, 2. The opened topic.
  if (c.opened.get() == row) return;
  if (tk::Label* before = c.opened.get()) {
    c.opened = nullptr;
    int rb = 0;
    if (columnOf(before, &rb) == n) setIcon(c.icons[size_t(rb)], kIconClosed);
  }
  if (tree_.hasChildren(record, n)) {
    setIcon(c.icons[size_t(r)], kIconOpened);
    c.opened = row;
  }

  // 3, 4. The selected topic.
  if (c.selected() == row) return;
  c.selection->select(row, nullptr);
  labcamov->setFontColor(tk::colors::red);

  // 5, 6. The next column.
  bool more = false;
  fillColumn(n + 1, tree_.children(record, n, config_.columnLimit, &more));
  render(n + 1);

  // 7. The pane.
  if (hooks_.paneFill) hooks_.paneFill(record);
  // Children past the column's capacity are not listed.
  if (more) throw tk::RangeError();
}

void ColumnBrowser::render(int n) {
  if (n < 1 || n > kColumns) return;
  Column& c = col(n);

  // 1. The pane.
  if (hooks_.paneClear) hooks_.paneClear();

  // 2. The breadcrumb: the path of selections, deepest first.
  if (n == 1) {
    if (config_.firstRenderClearsBreadcrumb) lcap->setCaption({});
  } else {
    std::string path;
    for (int k = n - 1; k >= 1; --k) {
      const tk::Label* s = column(k).selected();
      if (!s) continue;
      if (!path.empty()) path += kBreadcrumbJoin;
      path += s->caption();
    }
    lcap->setCaption(path);
    if (n <= config_.breadcrumbWrapDepth) wrapBreadcrumb();
  }

  // 3. The rows from the column's top. The depth is the deepest column that
  // shows rows: an empty render leaves the columns before it the deepest.
  depth_ = n - 1;
  int r = 0;
  for (int64_t i = c.top; i < int64_t(c.top) + kRows && r < kRows; ++i) {
    if (i < 0 || i >= c.count()) continue;
    const TopicItem& item = c.items[size_t(i)];
    tk::Label* row = c.rows[size_t(r)];
    tk::Image* icon = c.icons[size_t(r)];
    row->show();
    icon->show();
    row->setCaption(item.title);
    row->tag = item.record;
    setIcon(icon, tree_.hasChildren(item.record, n) ? kIconClosed : kIconLeaf);
    depth_ = n;
    ++r;
  }

  // 4. The column's selection is forgotten.
  c.selection->forget();

  // 5. The rows that received nothing.
  for (; r < kRows; ++r) {
    c.rows[size_t(r)]->hide();
    c.icons[size_t(r)]->hide();
  }

  // 6, 7. The deeper columns go, and no column from this one on has an
  // opened topic.
  for (int k = n + 1; k <= kColumns; ++k) {
    Column& d = col(k);
    for (int i = 0; i < kRows; ++i) {
      d.rows[size_t(i)]->hide();
      d.icons[size_t(i)]->hide();
    }
    d.track->hide();
    d.up->hide();
    d.down->hide();
  }
  for (int k = n; k <= kColumns; ++k) col(k).opened = nullptr;

  // 8.
  labcamov->bringToFront();
}

void ColumnBrowser::wrapBreadcrumb() { readers::visualWrap(*lcap); }

void ColumnBrowser::rowUp(int k) {
  if (k >= 1 && k <= kColumns) col(k).steps->lineUp();
}

void ColumnBrowser::rowDown(int k) {
  if (k >= 1 && k <= kColumns) col(k).steps->lineDown();
}

void ColumnBrowser::shiftLeft() {
  // Only towards a column that shows rows: the next position shows column
  // position + 1 whole.
  if (position_ == kLastPosition || depth_ <= position_) return;
  ++position_;
  Panel2->setLeft(Panel2->left() + kColumnWidth);
}

void ColumnBrowser::shiftRight() {
  if (position_ == kFirstPosition) return;
  --position_;
  Panel2->setLeft(Panel2->left() - kColumnWidth);
}

void ColumnBrowser::hideOverflow() { overflow_->backgroundMoved(); }

void ColumnBrowser::lowerBack() {
  if (backRaised_) back_.lower();
}

void ColumnBrowser::back() { leave(); }

void ColumnBrowser::FormActivate(tk::Component*) { frameActivate(); }

void ColumnBrowser::FormClose(tk::Component*, tk::CloseAction& action) { refuseClose(action); }

void ColumnBrowser::Label1Click(tk::Component*) { back(); }

void ColumnBrowser::Label1MouseMove(tk::Component*, tk::ShiftState, int, int) { back_.raise(); }

void ColumnBrowser::Laev1DblClick(tk::Component* sender) {
  // The carrier of column Tag runs the select of the row that sent it.
  if (auto* row = dynamic_cast<tk::Label*>(sender)) select(columnOf(row), row);
}

void ColumnBrowser::lablst1Click(tk::Component* sender) {
  if (sender) render(sender->tag);
}

void ColumnBrowser::map1Click(tk::Component* sender) {
  if (sender) rowUp(sender->tag);
}

void ColumnBrowser::mdp1Click(tk::Component* sender) {
  if (sender) rowDown(sender->tag - kColumns);
}

void ColumnBrowser::m2Click(tk::Component*) { shiftLeft(); }

void ColumnBrowser::m3Click(tk::Component*) { shiftRight(); }

void ColumnBrowser::Label2MouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  auto* arrow = dynamic_cast<tk::Image*>(sender);
  if (!arrow || button != tk::MouseButton::Left) return;
  arrow->assignPicture(arrow->tag <= kColumns ? *Image1 : *Image2);
  repeat_.buttonDown(arrow, button);
}

void ColumnBrowser::Label2MouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  auto* arrow = dynamic_cast<tk::Image*>(sender);
  if (!arrow || button != tk::MouseButton::Left) return;
  arrow->clearPicture();
  repeat_.buttonUp(arrow, button);
}

void ColumnBrowser::paneStepMouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  repeat_.buttonDown(sender, button);
}

void ColumnBrowser::paneStepMouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  repeat_.buttonUp(sender, button);
}

void ColumnBrowser::lupmtsClick(tk::Component*) { hooks_.paneSteps().lineUp(); }
void ColumnBrowser::lupmtpClick(tk::Component*) { hooks_.paneSteps().pageUp(); }
void ColumnBrowser::ldnmtpClick(tk::Component*) { hooks_.paneSteps().pageDown(); }
void ColumnBrowser::ldnmtsClick(tk::Component*) { hooks_.paneSteps().lineDown(); }

void ColumnBrowser::t1Timer(tk::Component*) { repeat_.tick(); }

void ColumnBrowser::Label3MouseMove(tk::Component* sender, tk::ShiftState, int, int) {
  if (auto* row = dynamic_cast<tk::Label*>(sender)) overflow_->rowMoved(row);
}

void ColumnBrowser::Label5Click(tk::Component*) { wrapBreadcrumb(); }

void ColumnBrowser::Label6Click(tk::Component*) {
  if (hooks_.paneClear) hooks_.paneClear();
}

void ColumnBrowser::Panel2MouseMove(tk::Component*, tk::ShiftState, int, int) {
  hideOverflow();
  lowerBack();
}

}  // namespace browsers
