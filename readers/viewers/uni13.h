#pragma once
// Tfrm13: the sectioned text viewer of the Tfrm11 menu: four sections; opened by Tfrm12 and
// by the article-list browser Tfrm14.

#include "readers/viewers/section_viewer.h"
#include "shell/screens.h"

class Tfrm13 : public readers::SectionViewer {
 public:
  Tfrm13();
};

DECLARE_SCREEN(Tfrm13, frm13);
