#pragma once
// Tfrm65: the sectioned text viewer of the Tfrm61 menu: five sections; opened by the
// article-list browser Tfrm64.

#include "readers/viewers/section_viewer.h"
#include "shell/screens.h"

class Tfrm65 : public readers::SectionViewer {
 public:
  Tfrm65();
};

DECLARE_SCREEN(Tfrm65, frm65);
