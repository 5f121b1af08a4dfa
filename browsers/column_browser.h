#pragma once
// ColumnBrowser: the engine of the topic tree browsers. A topic tree shown
// as up to ten right-to-left columns of five rows on a 1710-pixel strip
// behind a 600-pixel viewport, with per-column tracks and repeating arrows,
// the strip shifts, the breadcrumb, the overflow label of long titles, and
// a lower pane that the screen supplies through three hooks.
//
// Usage. A browser screen derives from ColumnBrowser; its stored form holds
// the engine's controls (copy the engine's lines of
// browsers/article_lists/Tfrm14.form: m1, m6, Label1, Label4, lcap, Panel1,
// Panel2 with mp1..mp10, map1..map10 (Tag k), mdp1..mdp10 (Tag k + 10) and
// labcamov, Image1, Image2, m2, m3, t1 and the hidden carriers Laev1,
// laev2..laev10, lablst1..lablst10 (Tag = column), Label2, Label3, Label5,
// Label6), bound to the engine's handlers: the carriers of one kind all to
// the first one's handler (OnDblClick=Laev1DblClick, OnClick=lablst1Click,
// OnClick=map1Click, OnClick=mdp1Click), the background, strip, tracks,
// arrows and lcap OnMouseMove=Panel2MouseMove. The engine creates the rows,
// icons, separators and bars at run time. Then:
//
//   class Tfrm99 : public browsers::ColumnBrowser {
//    public:
//     Tfrm99() : ColumnBrowser("Tfrm99") {
//       BIND_HANDLERS(Tfrm99, FormCreate, FormShow);                // its own
//       build(kConfig, {.paneFill = [this](int n) { fill(n); },
//                       .paneClear = [this] { clear(); }});        // loads the form
//     }
//     void FormCreate(tk::Component*) {
//       config().headingLine = browsers::titlesLine(56);            // what varies
//       createEngine();   // state, viewport, strip, tracks, arrows, separators, heading
//       openTree();       // index and titles of config(); raises when the index is missing
//       ...               // the pane's own files
//     }
//     void FormShow(tk::Component*) { showEngine(); }
//   };
//   DECLARE_SCREEN(Tfrm99, frm99);
//
// - config() may be changed before createEngine()/openTree() (files chosen
//   by TopicSet or SelectedRecord, the heading).
// - A hook left empty is a pane step the screen does not have (no
//   PaneClear: every render leaves the pane as it is).
// - PaneFill(n) gets the record number; the column it was selected in is
//   tree().level(n); its own fields are tree().field(n, k).
// - FormActivate, FormClose, Label1Click (back, Esc where the screen sends
//   it to back()) and the pointer handlers are the engine's; a screen with
//   steps of its own on leaving overrides back().
// - A pane with the step hotspots lupmts, lupmtp, ldnmtp, ldnmts gives its
//   PageSteps as PaneHooks::paneSteps; the engine binds their clicks.
// - Pane hotspots that repeat on the engine's timer t1 are named in
//   BrowserConfig::paneRepeatCodes with their pressed pictures: the engine
//   binds their <name>MouseDown and <name>MouseUp handlers, and a tick runs
//   their click. The repeat code is one for the whole screen.
// - select(), render(), rowUp(), rowDown(), shiftLeft(), shiftRight() are the
//   engine's operations; column(k), depth(), stripPosition() its state.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "browsers/topic_tree.h"
#include "readers/auto_repeat.h"
#include "readers/overflow_label.h"
#include "readers/page_steps.h"
#include "readers/selection_colour.h"
#include "shell/kit.h"
#include "toolkit/timer.h"

namespace browsers {

enum class PaneKind { ArticleList, QuestionList, TextWindow, BookPages, TextWindowWithClips };

// A pane hotspot that the repeat timer runs for a repeat code beyond 1..20,
// with the picture shown while it is held (raised form; none: nullptr).
struct PaneRepeat {
  int code;
  const char* hotspot;
  const char* pressed;
};

// What a browser screen gives the engine.
struct BrowserConfig {
  std::string treeIndexFile;
  std::string treeTitleFile;
  int treeLayout = 32;  // 32, 40, 48, 64
  std::string titlePrefix;
  std::string headingLine;
  int recordLimit = 500;
  int firstColumnLimit = 50;
  int columnLimit = 50;
  PaneKind paneKind = PaneKind::ArticleList;
  bool firstRenderClearsBreadcrumb = false;
  int breadcrumbWrapDepth = 10;
  bool repaintEachTopRecord = false;
  std::vector<PaneRepeat> paneRepeatCodes;
  tk::Color breadcrumbColour = tk::colors::maroon;
};

// The screen's lower pane. Each may be empty (the screen has none).
struct PaneHooks {
  // Last step of every select in columns 1..9, after the next column has
  // been rendered, with the selected topic's record number.
  std::function<void(int record)> paneFill;
  // First step of every column render.
  std::function<void()> paneClear;
  // Last step of the show step.
  std::function<void()> paneRender;
  // The line and page steps of a pane with the four step hotspots lupmts,
  // lupmtp, ldnmtp, ldnmts: the engine binds their clicks to these steps.
  std::function<readers::PageSteps&()> paneSteps;
};

// Breadcrumb colour of the browsers that do not show it in maroon.
inline constexpr tk::Color kBreadcrumbBlue{46, 95, 169};
// The strip's colour.
inline constexpr tk::Color kStripColour{248, 242, 214};

// The tree icons, loaded from these files.
inline constexpr const char* kIconClosed = "data1\\1\\1.bmp";  // has children, not opened
inline constexpr const char* kIconOpened = "data1\\1\\2.bmp";  // the column's opened topic
inline constexpr const char* kIconLeaf = "data1\\1\\3.bmp";    // no children

// Line i of the titles file; empty outside 1..120.
const std::string& titlesLine(int i);

class ColumnBrowser : public shell::Screen {
 public:
  static constexpr int kColumns = 10;
  static constexpr int kRows = 5;
  static constexpr int kStripWidth = 1710;
  static constexpr int kColumnWidth = 171;
  static constexpr int kRowWidth = 130;
  static constexpr int kFirstPosition = 3;
  static constexpr int kLastPosition = 10;
  static constexpr int kRowFontPixels = 19;  // DisplayFont 14 point

  // One column's state.
  struct Column {
    std::vector<TopicItem> items;
    int32_t top = 0;
    // Line steps over the items, five rows: bound count - 6, the last item
    // can come up to row 5.
    std::unique_ptr<readers::PageSteps> steps;
    int bound() const { return steps ? steps->bound() : -6; }
    tk::Weak<tk::Label> opened;
    std::unique_ptr<readers::SelectionColour> selection;
    std::array<tk::Label*, kRows> rows{};
    std::array<tk::Image*, kRows> icons{};
    tk::Image* track = nullptr;
    tk::Image* up = nullptr;
    tk::Image* down = nullptr;
    int count() const { return int(items.size()); }
    tk::Label* selected() const { return selection ? selection->selected() : nullptr; }
  };

  explicit ColumnBrowser(std::string className);

  // Engine controls of the stored form.
  tk::Image* m1 = nullptr;
  tk::Label* Label1 = nullptr;
  tk::Image* m6 = nullptr;
  tk::Label* Label4 = nullptr;
  tk::Label* lcap = nullptr;
  tk::Panel* Panel1 = nullptr;
  tk::Panel* Panel2 = nullptr;
  tk::Label* labcamov = nullptr;
  tk::Image* Image1 = nullptr;
  tk::Image* Image2 = nullptr;
  tk::Image* m2 = nullptr;
  tk::Image* m3 = nullptr;
  tk::Timer* t1 = nullptr;

  const BrowserConfig& config() const { return config_; }
  BrowserConfig& config() { return config_; }
  const TopicTree& tree() const { return tree_; }
  // Column k = 1..10.
  const Column& column(int k) const { return columns_[size_t(k - 1)]; }
  // The deepest column that shows rows (0 before the first render).
  int depth() const { return depth_; }
  // 3..10; the strip's left is -1110 + 171 * (position - 3).
  int stripPosition() const { return position_; }
  // Whether the overflow label shows a row's title.
  bool overflowShowing() const { return overflow_ && overflow_->showing(); }
  int repeatCode() const { return code_; }
  bool backRaised() const { return backRaised_; }

  // The engine's operations.
  void select(int n, tk::Label* row);  // a click on a row of column n (1..10)
  void render(int n);                  // column n (1..10)
  void rowUp(int k);
  void rowDown(int k);
  void shiftLeft();   // m2: reveal deeper columns
  void shiftRight();  // m3: back
  void hideOverflow();
  virtual void back();

  // Handlers of the stored form.
  void FormActivate(tk::Component* sender);
  void FormClose(tk::Component* sender, tk::CloseAction& action);
  void Label1Click(tk::Component* sender);
  void Label1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void Laev1DblClick(tk::Component* sender);  // every column's carrier, by its Tag
  void lablst1Click(tk::Component* sender);   // every column's carrier, by its Tag
  void map1Click(tk::Component* sender);      // every up arrow, by its Tag
  void mdp1Click(tk::Component* sender);      // every down arrow, by its Tag - 10
  void m2Click(tk::Component* sender);
  void m3Click(tk::Component* sender);
  void Label2MouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void Label2MouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void t1Timer(tk::Component* sender);
  void Label3MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void Label5Click(tk::Component* sender);
  void Label6Click(tk::Component* sender);
  // m1, Panel2, lcap, the tracks, arrows and row icons.
  void Panel2MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);

 protected:
  // From the derived constructor, after its own handlers are bound: binds
  // the pane's repeat handlers, loads the stored form and finds the
  // engine's controls.
  void build(BrowserConfig config, PaneHooks hooks);

  // Creation: state reset, viewport, strip, tracks, arrows, separators and
  // bars, the heading from config().headingLine.
  void createEngine();
  // Creation: the index and the titles file of config(). Raises
  // FileOpenError when the index cannot be read.
  void openTree();
  // Show: the screen's size, the tree, the rows, column 1 and PaneRender.
  void showEngine();

  readers::AutoRepeat& repeat() { return repeat_; }
  readers::OverflowLabel& overflow() { return *overflow_; }
  // Lowers the back highlight (the pointer left the back hotspot).
  void lowerBack();

 private:
  Column& col(int k) { return columns_[size_t(k - 1)]; }
  // The column whose rows hold this label; 0 when none.
  int columnOf(const tk::Label* row, int* rowIndex = nullptr) const;
  void setIcon(tk::Image* icon, const char* file);
  void fillColumn(int k, std::vector<TopicItem> items);
  void wrapBreadcrumb();
  void paneStepMouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void paneStepMouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void lupmtsClick(tk::Component* sender);
  void lupmtpClick(tk::Component* sender);
  void ldnmtpClick(tk::Component* sender);
  void ldnmtsClick(tk::Component* sender);

  BrowserConfig config_;
  PaneHooks hooks_;
  TopicTree tree_;
  std::array<Column, kColumns> columns_;
  std::array<tk::PicturePtr, 3> icons_;  // loaded at first use
  std::array<bool, 3> iconFailed_{};     // whose file could not be loaded
  int depth_ = 0;
  int position_ = kFirstPosition;
  int code_ = 0;
  bool backRaised_ = false;
  bool rowsBuilt_ = false;
  readers::AutoRepeat repeat_;
  std::unique_ptr<readers::OverflowLabel> overflow_;
  shell::RaisedHighlight back_;
};

}  // namespace browsers
