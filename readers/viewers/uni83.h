#pragma once
// Tfrm83: the sectioned text viewer of the Tfrm81 menu: ten sections; opened by Tfrm82.

#include "readers/viewers/section_viewer.h"
#include "shell/screens.h"

class Tfrm83 : public readers::SectionViewer {
 public:
  Tfrm83();
};

DECLARE_SCREEN(Tfrm83, frm83);
