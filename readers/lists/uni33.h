#pragma once
// Tfrm33: the chapter list of the Tfrm31 and Tfrm61 menus: the entries of
// chapter SelectedRecord (1 to 6) in a list box; the chosen entry's name,
// wrapped onto two lines when too wide, and its text in a seven-line window.

#include <memory>
#include <vector>

#include "readers/auto_repeat.h"
#include "readers/index_file.h"
#include "readers/text_source.h"
#include "readers/text_window.h"
#include "shell/kit.h"
#include "shell/screens.h"

class Tfrm33 : public shell::Screen {
 public:
  static constexpr int kCapacity = 200;

  Tfrm33();

  tk::Image* m1 = nullptr;
  tk::Image* m2 = nullptr;
  tk::Label* l2 = nullptr;
  tk::Label* Label1 = nullptr;
  tk::ListBox* me1 = nullptr;
  tk::Label* lcap = nullptr;
  tk::Memo* me3 = nullptr;
  tk::Label* lmtn = nullptr;
  tk::Label *l3 = nullptr, *l4 = nullptr, *l7 = nullptr, *l8 = nullptr;
  tk::Label* labmtn = nullptr;
  tk::Timer* t2 = nullptr;

  const std::vector<int32_t>& entries() const { return entries_; }
  readers::TextWindow& text() { return *text_; }
  bool backRaised() const { return backRaised_; }

  void FormCreate(tk::Component* sender);
  void FormShow(tk::Component* sender);
  void FormActivate(tk::Component* sender);
  void FormClose(tk::Component* sender, tk::CloseAction& action);
  void FormKeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  void l2Click(tk::Component* sender);
  void me1Click(tk::Component* sender);
  void me1DrawItem(tk::Component* sender, int index, tk::Rect rect, bool selected);
  void labmtnClick(tk::Component* sender);
  void l3Click(tk::Component* sender);
  void l4Click(tk::Component* sender);
  void l7Click(tk::Component* sender);
  void l8Click(tk::Component* sender);
  void StepMouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void StepMouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void t2Timer(tk::Component* sender);
  void l2MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void m1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);

 private:
  readers::IndexFile index_;
  readers::TextSource names_, texts_;
  std::vector<int32_t> entries_;
  std::unique_ptr<readers::TextWindow> text_;
  int code_ = 0;
  bool backRaised_ = false;
  readers::AutoRepeat repeat_;
  shell::RaisedHighlight back_;
};

DECLARE_SCREEN(Tfrm33, frm33);

namespace readers {
// An entry's name as the chapter list shows it: up to, not including, the
// last byte 58 that follows its first byte; empty when there is none.
std::string listedName(std::string_view name);
}  // namespace readers
