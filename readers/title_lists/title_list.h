#pragma once
// The paged title list: the titles of one collection in nine rows, scrolled
// by line and page arrows that repeat while held; a click on a row opens the
// collection's sectioned text viewer on that title, and the search button
// opens the search dialog over the list. Four screens are of this kind; each
// gives its files, record layout, capacity and small rules.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "readers/auto_repeat.h"
#include "readers/index_file.h"
#include "readers/overflow_label.h"
#include "readers/page_steps.h"
#include "readers/text_source.h"
#include "shell/focusring.h"
#include "shell/kit.h"

namespace readers {

// The search button pictures of the list screens.
inline constexpr const char* kSearchNormal = "data1\\veramb1.bmp";
inline constexpr const char* kSearchHovered = "data1\\veramb2.bmp";

struct TitleListKind {
  const char* className;
  int searchCode;  // SearchOrigin while its search dialog is open
  int capacity;    // entries of the key table
  PagingKind paging;
  // The title index: record width and field numbers (from 1); category 0
  // when the records have none.
  int width, keyField, offsetField, lengthField, categoryField;
  int keyAdjust;     // added to a key when it enters the key table
  int recordAdjust;  // SelectedRecord := the row's Tag + recordAdjust
  const char* viewer;
  bool hidesEmptyRows;     // rows past the end are hidden (else they keep what they showed)
  bool overflowCopiesFace;
  int rowPointerShift;     // the ring puts the pointer this far right of a row's centre
  const char* lineUpPicture;
  const char* lineDownPicture;
  const char* searchButton;  // its handlers are <name>Click and <name>MouseMove
  int searchRingPos;         // the search button's ring position; 0 = not in the ring
  int backRingPos;
};

class TitleList : public shell::Screen {
 public:
  static constexpr int kRows = 9;
  static constexpr int kPage = 8;

  // The screen's constructor registers its own handlers and then calls build().
  explicit TitleList(const TitleListKind& kind);

  tk::Image* m1 = nullptr;
  tk::Image* m2 = nullptr;
  tk::Label* l2 = nullptr;
  std::array<tk::Label*, kRows> rows{};
  tk::Label* labcamov = nullptr;
  tk::Label* l3 = nullptr;
  tk::Label* l4 = nullptr;
  tk::Label* l7 = nullptr;
  tk::Label* l8 = nullptr;
  tk::Image* searchButton = nullptr;
  tk::ListBox* me1 = nullptr;
  tk::Label* Label1 = nullptr;
  tk::Timer* t2 = nullptr;

  const TitleListKind& listKind() const { return kind_; }
  int count() const { return me1->count(); }
  int bound() const { return steps_.bound(); }
  const std::vector<int32_t>& keys() const { return keys_; }
  int ringPosition() const { return code_; }
  bool backRaised() const { return backRaised_; }
  bool searchHovered() const { return searchHover_; }
  const OverflowLabel& overflow() const { return overflow_; }
  const shell::FocusRing& ring() const { return ring_; }
  PageSteps& steps() { return steps_; }

  void FormCreate(tk::Component* sender);
  void FormShow(tk::Component* sender);
  void FormActivate(tk::Component* sender);
  void FormClose(tk::Component* sender, tk::CloseAction& action);
  void FormKeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  void Label1Click(tk::Component* sender);
  void l3Click(tk::Component* sender);
  void l4Click(tk::Component* sender);
  void l7Click(tk::Component* sender);
  void l8Click(tk::Component* sender);
  void l3MouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void l3MouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void t2Timer(tk::Component* sender);
  void ls1Click(tk::Component* sender);
  void Label4MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void l2Click(tk::Component* sender);
  void l2MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void m1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void SearchClick(tk::Component* sender);
  void SearchMouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);

 protected:
  // Loads the stored description and sets up the mechanisms.
  void build();
  // The title index and the titles file of this visit.
  virtual std::pair<std::string, std::string> files() const = 0;
  // The end of creation step 1 (row fonts, the thumb's place).
  virtual void prepare() {}
  // Whether a record of this category is listed.
  virtual bool keeps(int32_t /*category*/) const { return true; }
  // Creation steps of one screen: before the list is loaded (the viewer's
  // files), and after (the thumb, the heading).
  virtual void loadViewerFiles() {}
  virtual void listLoaded() {}
  // After every refresh (the thumb).
  virtual void refreshed() {}
  // Opens the viewer, the hand-over values written.
  virtual void openViewer();
  // The thumb, when there is one, stays above the pressed pictures.
  virtual tk::Control* thumb() const { return nullptr; }

  const TitleListKind& kind_;
  std::vector<int32_t> keys_;
  int code_ = 0;  // the ring position and the repeat code
  bool backRaised_ = false;
  bool searchHover_ = false;
  PageSteps steps_;
  AutoRepeat repeat_;
  OverflowLabel overflow_;
  shell::RaisedHighlight back_;
  shell::SwappedHighlight search_;
  shell::FocusRing ring_;
  PressPicture pressedUp_, pressedDown_;

 private:
  void loadList();
  void readTitles();
  void listReady();
};

}  // namespace readers
