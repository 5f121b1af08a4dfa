// Tfrm61: the section menu of main menu tile 7.

#include "shell/sections.h"

namespace {

using shell::Handover;

// The back button's hover flag lives in the module: false at program start,
// kept from one visit of the menu to the next.
bool backHover = false;

// The hotspots in ring order; the back button follows them.
const shell::SectionHotspot kHotspots[] = {
    {"Panel2", "Image3", Handover::None, 0, "Tfrm24"},
    {"Panel1", "Image2", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel5", "Image4", Handover::None, 0, "Tfrm64"},
    {"Panel4", "Image1", Handover::None, 0, "Tfrm62"},
    {"Panel8", "Image8", Handover::SelectedRecord, 6, "Tfrm33"},
    {"Panel6", "Image6", Handover::None, 0, "Tfrm63"},
};

}  // namespace

Tfrm61::Tfrm61() : SectionMenu("Tfrm61", kHotspots, backHover) {}
Tfrm61::~Tfrm61() {
  if (frm61 == this) frm61 = nullptr;
}

REGISTER_SCREEN(Tfrm61, [] { shell::open(frm61); });
