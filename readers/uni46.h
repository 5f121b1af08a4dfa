#pragma once
// Tfrm46: The sectioned text viewer of section 1: seven sections, read from the files
// its opener Tfrm45 loaded.

#include "readers/section_viewer.h"

class Tfrm46 : public readers::SectionViewer {
 public:
  Tfrm46();
  ~Tfrm46() override;
};

inline Tfrm46* frm46 = nullptr;
