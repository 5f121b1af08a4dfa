// Tfrm41: the section menu of main menu tile 1.

#include "shell/sections.h"

namespace {

using shell::Handover;

// The back button's hover flag lives in the module: false at program start,
// kept from one visit of the menu to the next.
bool backHover = false;

// The hotspots in ring order; the back button follows them.
const shell::SectionHotspot kHotspots[] = {
    {"Panel16", "Image16", Handover::None, 0, "Tfrm24"},
    {"Panel12", "Image12", Handover::None, 0, "Tfrm47"},
    {"Panel15", "Image14", Handover::None, 0, "Tfrm45"},
    {"Panel1", "Image2", Handover::TopicSetFromTag, 0, "Tfrm43"},
    {"Panel9", "Image9", Handover::TopicSetFromTag, 0, "Tfrm43"},
    {"Panel8", "Image8", Handover::TopicSetFromTag, 0, "Tfrm43"},
    {"Panel7", "Image1", Handover::TopicSetFromTag, 0, "Tfrm43"},
    {"Panel5", "Image7", Handover::TopicSetFromTag, 0, "Tfrm43"},
    {"Panel4", "Image4", Handover::TopicSetFromTag, 0, "Tfrm43"},
    {"Panel6", "Image6", Handover::TopicSetFromTag, 0, "Tfrm43"},
    {"Panel11", "Image11", Handover::TopicSetFromTag, 0, "Tfrm43"},
    {"Panel2", "Image3", Handover::TopicSetFromTag, 0, "Tfrm43"},
    {"Panel10", "Image10", Handover::TopicSetFromTag, 0, "Tfrm43"},
    {"Panel14", "Image15", Handover::None, 0, "Tfrm49"},
};

}  // namespace

Tfrm41::Tfrm41() : SectionMenu("Tfrm41", kHotspots, backHover) {}
Tfrm41::~Tfrm41() {
  if (frm41 == this) frm41 = nullptr;
}

REGISTER_SCREEN(Tfrm41, [] { shell::open(frm41); });
