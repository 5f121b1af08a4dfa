// Tfrm31: the section menu of main menu tile 4.

#include "shell/sections.h"

namespace {

using shell::Handover;

// The back button's hover flag lives in the module: false at program start,
// kept from one visit of the menu to the next.
bool backHover = false;

// The hotspots in ring order; the back button follows them.
const shell::SectionHotspot kHotspots[] = {
    {"Panel12", "Image12", Handover::None, 0, "Tfrm24"},
    {"Panel4", "Image4", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel5", "Image7", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel6", "Image6", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel1", "Image2", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel7", "Image1", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel10", "Image11", Handover::SelectedRecordFromTag, 0, "Tfrm33"},
    {"Panel8", "Image8", Handover::SelectedRecordFromTag, 0, "Tfrm33"},
    {"Panel9", "Image10", Handover::SelectedRecordFromTag, 0, "Tfrm33"},
    {"Panel13", "Image13", Handover::SelectedRecordFromTag, 0, "Tfrm33"},
    {"Panel11", "Image9", Handover::SelectedRecordFromTag, 0, "Tfrm33"},
    {"Panel2", "Image3", Handover::None, 0, "Tfrm34"},
};

}  // namespace

Tfrm31::Tfrm31() : SectionMenu("Tfrm31", kHotspots, backHover) {}
Tfrm31::~Tfrm31() {
  if (frm31 == this) frm31 = nullptr;
}

REGISTER_SCREEN(Tfrm31, [] { shell::open(frm31); });
