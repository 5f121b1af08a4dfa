#pragma once
// Tfrm65: The sectioned text viewer of section 7: five sections; opened by the
// article-list browser of section 7.

#include "readers/section_viewer.h"

class Tfrm65 : public readers::SectionViewer {
 public:
  Tfrm65();
  ~Tfrm65() override;
};

inline Tfrm65* frm65 = nullptr;
