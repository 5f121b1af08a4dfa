#pragma once
// Tfrm82: the title list of the Tfrm81 menu, one fixed set of at most 30 titles;
// a row opens Tfrm83.

#include "readers/title_lists/title_list.h"
#include "shell/screens.h"

class Tfrm82 : public readers::TitleList {
 public:
  Tfrm82();

 protected:
  std::pair<std::string, std::string> files() const override { return {"data\\1veram84", "data\\veram88"}; }
};

DECLARE_SCREEN(Tfrm82, frm82);
