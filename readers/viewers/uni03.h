#pragma once
// Tfrm03: the sectioned text viewer of the Tfrm01 menu: seven sections, read from the files
// its opener (Tfrm02 or the category browser) loaded; it receives a key
// counted from 1.

#include "readers/viewers/section_viewer.h"
#include "shell/screens.h"

class Tfrm03 : public readers::SectionViewer {
 public:
  Tfrm03();
};

DECLARE_SCREEN(Tfrm03, frm03);
