// Tfrm51: the section menu of main menu tile 2.

#include "shell/sections.h"

namespace {

using shell::Handover;

// The back button's hover flag lives in the module: false at program start,
// kept from one visit of the menu to the next.
bool backHover = false;

// The hotspots in ring order; the back button follows them.
const shell::SectionHotspot kHotspots[] = {
    {"Panel2", "Image3", Handover::None, 0, "Tfrm24"},
    {"Panel9", "Image9", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel1", "Image2", Handover::TopicSetFromTag, 0, "Tfrm7"},
};

}  // namespace

Tfrm51::Tfrm51() : SectionMenu("Tfrm51", kHotspots, backHover) {}
Tfrm51::~Tfrm51() {
  if (frm51 == this) frm51 = nullptr;
}

REGISTER_SCREEN(Tfrm51, [] { shell::open(frm51); });
