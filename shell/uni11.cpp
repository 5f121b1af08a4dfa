// Tfrm11: the section menu of main menu tile 6.

#include "shell/sections.h"

namespace {

using shell::Handover;

// The back button's hover flag lives in the module: false at program start,
// kept from one visit of the menu to the next.
bool backHover = false;

// The hotspots in ring order; the back button follows them.
const shell::SectionHotspot kHotspots[] = {
    {"Panel2", "Image3", Handover::None, 0, "Tfrm24"},
    {"Panel1", "Image2", Handover::TopicSet, 1, "Tfrm12"},
    {"Panel5", "Image7", Handover::TopicSet, 2, "Tfrm12"},
    {"Panel7", "Image1", Handover::TopicSet, 3, "Tfrm12"},
    {"Panel4", "Image4", Handover::None, 0, "Tfrm14"},
};

}  // namespace

Tfrm11::Tfrm11() : SectionMenu("Tfrm11", kHotspots, backHover) {}
Tfrm11::~Tfrm11() {
  if (frm11 == this) frm11 = nullptr;
}

REGISTER_SCREEN(Tfrm11, [] { shell::open(frm11); });
