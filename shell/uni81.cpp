// Tfrm81: the section menu of main menu tile 9.

#include "shell/sections.h"

namespace {

using shell::Handover;

// The back button's hover flag lives in the module: false at program start,
// kept from one visit of the menu to the next.
bool backHover = false;

// The hotspots in ring order; the back button follows them.
const shell::SectionHotspot kHotspots[] = {
    {"Panel2", "Image3", Handover::None, 0, "Tfrm24"},
    {"Panel1", "Image2", Handover::None, 0, "Tfrm82"},
    {"Panel9", "Image9", Handover::TopicSetFromTag, 0, "Tfrm7"},
};

}  // namespace

Tfrm81::Tfrm81() : SectionMenu("Tfrm81", kHotspots, backHover) {}
Tfrm81::~Tfrm81() {
  if (frm81 == this) frm81 = nullptr;
}

REGISTER_SCREEN(Tfrm81, [] { shell::open(frm81); });
