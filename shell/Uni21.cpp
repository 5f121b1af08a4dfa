// Tfrm21: the section menu of main menu tile 5.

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
    {"Panel8", "Image8", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel9", "Image9", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel4", "Image1", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel5", "Image4", Handover::TopicSetFromTag, 0, "Tfrm7"},
};

}  // namespace

Tfrm21::Tfrm21() : SectionMenu("Tfrm21", kHotspots, backHover) {}
Tfrm21::~Tfrm21() {
  if (frm21 == this) frm21 = nullptr;
}

REGISTER_SCREEN(Tfrm21, [] { shell::open(frm21); });
