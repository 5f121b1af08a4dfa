#pragma once
// Tfrm83: The sectioned text viewer of section 9: ten sections; opened by Tfrm82.

#include "readers/section_viewer.h"

class Tfrm83 : public readers::SectionViewer {
 public:
  Tfrm83();
  ~Tfrm83() override;
};

inline Tfrm83* frm83 = nullptr;
