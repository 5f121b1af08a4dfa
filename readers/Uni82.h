#pragma once
// Tfrm82: the title list of section 9, one fixed set of at most 30 titles;
// a row opens Tfrm83.

#include "readers/title_list.h"

class Tfrm82 : public readers::TitleList {
 public:
  Tfrm82();
  ~Tfrm82() override;

 protected:
  std::pair<std::string, std::string> files() const override { return {"data\\1veram84", "data\\veram88"}; }
};

inline Tfrm82* frm82 = nullptr;
