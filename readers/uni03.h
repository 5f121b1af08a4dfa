#pragma once
// Tfrm03: The sectioned text viewer of section 3: seven sections, read from the files
// its opener (Tfrm02 or the category browser) loaded; it receives a key
// counted from 1.

#include "readers/section_viewer.h"

class Tfrm03 : public readers::SectionViewer {
 public:
  Tfrm03();
  ~Tfrm03() override;
};

inline Tfrm03* frm03 = nullptr;
