#pragma once
// The list with a text window: nine rows of titles on the right, and under
// them the text of the clicked row, a few lines at a time; line and page
// steps for both, held arrows that repeat, a keyboard ring over every
// hotspot, and a search button. Two screens are of this kind; each gives
// its files, how its list is filled, its colours and its ring's tail.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "readers/auto_repeat.h"
#include "readers/page_steps.h"
#include "readers/selection_colour.h"
#include "readers/text_window.h"
#include "shell/focusring.h"
#include "shell/kit.h"

namespace readers {

struct TextListKind {
  const char* className;
  int searchCode;
  const char* titleList;      // the hidden list of titles the search reads
  const char* searchButton;   // its handlers are <name>Click and <name>MouseMove
  const char* pressed[4];     // pressed pictures of the list and text line steps
  int textRows, textPage;     // the text window's K and page
  tk::Color normal, selected; // row colours
  // Ring members after the eight step hotspots, in order (the back hotspot
  // and the search button among them).
  std::vector<const char*> ringTail;
};

class TextList : public shell::Screen {
 public:
  static constexpr int kRows = 9;
  static constexpr int kPage = 8;
  static constexpr int kCapacity = 201;  // entries of the row table

  explicit TextList(const TextListKind& kind);

  tk::Image* m1 = nullptr;
  tk::Image* m6 = nullptr;
  tk::Label* Label1 = nullptr;
  std::array<tk::Label*, kRows> rows{};
  tk::Label *luptrs = nullptr, *ldntrs = nullptr, *luptrp = nullptr, *ldntrp = nullptr;
  tk::Label *lupmts = nullptr, *ldnmts = nullptr, *lupmtp = nullptr, *ldnmtp = nullptr;
  tk::Image* searchButton = nullptr;
  tk::Label* lmtn = nullptr;
  tk::Memo* me3 = nullptr;
  tk::ListBox* titles = nullptr;
  tk::Label* lablst1 = nullptr;
  tk::Label* labmtn = nullptr;
  tk::Timer* t2 = nullptr;

  int count() const { return titles->count(); }
  int bound() const { return steps_.bound(); }
  const std::vector<int32_t>& rowTable() const { return table_; }
  int ringPosition() const { return code_; }
  const shell::FocusRing& ring() const { return ring_; }
  TextWindow& text() { return *text_; }
  tk::Label* selectedRow() const { return selection_.selected(); }
  bool backRaised() const { return backRaised_; }
  bool searchHovered() const { return searchHover_; }

  void FormShow(tk::Component* sender);
  void FormActivate(tk::Component* sender);
  void FormClose(tk::Component* sender, tk::CloseAction& action);
  void Label1Click(tk::Component* sender);
  void Label1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void m1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void SearchMouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void SearchClick(tk::Component* sender);
  void lablst1Click(tk::Component* sender);
  void Laev1DblClick(tk::Component* sender);
  void labmtnClick(tk::Component* sender);
  void luptrsClick(tk::Component* sender);
  void ldntrsClick(tk::Component* sender);
  void luptrpClick(tk::Component* sender);
  void ldntrpClick(tk::Component* sender);
  void lupmtsClick(tk::Component* sender);
  void ldnmtsClick(tk::Component* sender);
  void lupmtpClick(tk::Component* sender);
  void ldnmtpClick(tk::Component* sender);
  void StepMouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void StepMouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void t2Timer(tk::Component* sender);
  void me3KeyDown(tk::Component* sender, int& key, tk::ShiftState shift);

 protected:
  // Loads the stored description and sets up the mechanisms.
  void build();
  // Show step 2 or 3: the screen's files (and, for a screen that lists at
  // once, its list).
  virtual void loadFiles() = 0;
  // The text of the entry a row's tag names.
  virtual std::string entryText(int32_t tag) const = 0;
  // After every ring key (the highlights that are not at the position).
  virtual void ringTail();

  // The list is filled: appends a title and its row table entry; the 202nd
  // raises the range error.
  void append(std::string title, int32_t entry);
  void clearList();
  // ListPos 0, the bound for the titles listed, the rows drawn.
  void listReady();

  const TextListKind& kind_;
  std::vector<int32_t> table_;
  int code_ = 0;  // the ring position and the repeat code
  bool backRaised_ = false;
  bool searchHover_ = false;
  PageSteps steps_;
  AutoRepeat repeat_;
  SelectionColour selection_;
  std::unique_ptr<TextWindow> text_;
  shell::RaisedHighlight back_;
  shell::SwappedHighlight search_;
  shell::FocusRing ring_;
};

}  // namespace readers
