// Tfrm01: the section menu of main menu tile 3.

#include "shell/sections.h"

namespace {

using shell::Handover;

// The back button's hover flag lives in the module: false at program start,
// kept from one visit of the menu to the next.
bool backHover = false;

// The hotspots in ring order; the back button follows them.
const shell::SectionHotspot kHotspots[] = {
    {"Panel10", "Image10", Handover::None, 0, "Tfrm24"},
    {"Panel13", "Image13", Handover::SelectedRecord, 2, "Tfrm05"},
    {"Panel11", "Image11", Handover::SelectedRecordFromTag, 0, "Tfrm02"},
    {"Panel12", "Image12", Handover::SelectedRecordFromTag, 0, "Tfrm02"},
    {"Panel1", "Image2", Handover::SelectedRecordFromTag, 0, "Tfrm02"},
    {"Panel9", "Image9", Handover::SelectedRecordFromTag, 0, "Tfrm02"},
    {"Panel6", "Image6", Handover::SelectedRecordFromTag, 0, "Tfrm02"},
    {"Panel5", "Image7", Handover::SelectedRecordFromTag, 0, "Tfrm02"},
    {"Panel4", "Image4", Handover::SelectedRecordFromTag, 0, "Tfrm02"},
    {"Panel8", "Image8", Handover::SelectedRecordFromTag, 0, "Tfrm02"},
    {"Panel7", "Image1", Handover::None, 0, "Tfrm04"},
    {"Panel2", "Image3", Handover::SelectedRecord, 1, "Tfrm05"},
};

}  // namespace

Tfrm01::Tfrm01() : SectionMenu("Tfrm01", kHotspots, backHover) {}
Tfrm01::~Tfrm01() {
  if (frm01 == this) frm01 = nullptr;
}

REGISTER_SCREEN(Tfrm01, [] { shell::open(frm01); });
