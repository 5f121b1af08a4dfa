#pragma once
// Tfrm46: the sectioned text viewer of the Tfrm41 menu: seven sections, read from the files
// its opener Tfrm45 loaded.

#include "readers/viewers/section_viewer.h"
#include "shell/screens.h"

class Tfrm46 : public readers::SectionViewer {
 public:
  Tfrm46();
};

DECLARE_SCREEN(Tfrm46, frm46);
