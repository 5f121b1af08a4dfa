// Tfrm71: the section menu of main menu tile 8.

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
    {"Panel9", "Image9", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel8", "Image8", Handover::TopicSetFromTag, 0, "Tfrm7"},
};

}  // namespace

Tfrm71::Tfrm71() : SectionMenu("Tfrm71", kHotspots, backHover) {}
Tfrm71::~Tfrm71() {
  if (frm71 == this) frm71 = nullptr;
}

REGISTER_SCREEN(Tfrm71, [] { shell::open(frm71); });
