#pragma once
// Tfrm34: the list with a text window of the Tfrm31 menu: seven category
// buttons, each filling the list with its category's titles.

#include <array>

#include "readers/index_file.h"
#include "readers/lists/text_list.h"
#include "readers/text_source.h"
#include "shell/screens.h"

class Tfrm34 : public readers::TextList {
 public:
  Tfrm34();

  tk::Image* Image1 = nullptr;                // the lit copy of the category panel
  std::array<tk::Image*, 7> categories{};     // Image2 .. Image8
  tk::Image* lit() const { return light_.lit(); }

  void Image5Click(tk::Component* sender);

 protected:
  void loadFiles() override;
  std::string entryText(int32_t tag) const override;
  void ringTail() override;

 private:
  readers::IndexFile index_;
  readers::TextSource titleText_, entryText_;
  shell::SpotLight light_;
};

DECLARE_SCREEN(Tfrm34, frm34);
