#pragma once
// Tfrm13: The sectioned text viewer of section 6: four sections; opened by Tfrm12 and
// by the article-list browser of section 6.

#include "readers/section_viewer.h"

class Tfrm13 : public readers::SectionViewer {
 public:
  Tfrm13();
  ~Tfrm13() override;
};

inline Tfrm13* frm13 = nullptr;
