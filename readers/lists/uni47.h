#pragma once
// Tfrm47: the term dictionary of the Tfrm41 menu: 893 terms in a list box
// that scrolls and selects as list boxes do, the clicked term's definition
// one line per item below it, and a search button.

#include "readers/index_file.h"
#include "readers/text_source.h"
#include "shell/kit.h"
#include "shell/screens.h"

class Tfrm47 : public shell::Screen {
 public:
  static constexpr int kTerms = 893;

  Tfrm47();

  tk::Image* m1 = nullptr;
  tk::Image* m2 = nullptr;
  tk::Label* l1 = nullptr;
  tk::Image* Image1 = nullptr;
  tk::ListBox* LS1 = nullptr;
  tk::ListBox* List1 = nullptr;

  bool backRaised() const { return backRaised_; }
  bool searchHovered() const { return searchHover_; }

  void FormCreate(tk::Component* sender);
  void FormShow(tk::Component* sender);
  void FormActivate(tk::Component* sender);
  void l1Click(tk::Component* sender);
  void LS1KeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  void LS1Click(tk::Component* sender);
  void LS1DrawItem(tk::Component* sender, int index, tk::Rect rect, bool selected);
  void l1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void m1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void Image1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void Image1Click(tk::Component* sender);

 private:
  readers::IndexFile index_;
  readers::TextSource definitions_, terms_;
  bool backRaised_ = false;
  bool searchHover_ = false;
  shell::RaisedHighlight back_;
  shell::SwappedHighlight search_;
};

DECLARE_SCREEN(Tfrm47, frm47);
