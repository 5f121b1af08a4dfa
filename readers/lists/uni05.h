#pragma once
// Tfrm05: the list with a text window of the Tfrm01 menu, over one of two
// data sets (SelectedRecord 1 or 2), with the set's heading.

#include "readers/index_file.h"
#include "readers/lists/text_list.h"
#include "readers/text_source.h"
#include "shell/screens.h"

class Tfrm05 : public readers::TextList {
 public:
  Tfrm05();

  tk::Label* Label11 = nullptr;

  void FormCreate(tk::Component* sender);
  void FormKeyDown(tk::Component* sender, int& key, tk::ShiftState shift);

 protected:
  void loadFiles() override;
  std::string entryText(int32_t tag) const override;

 private:
  readers::IndexFile index_, topics_;
  readers::TextSource titleText_, entryText_;
};

DECLARE_SCREEN(Tfrm05, frm05);
