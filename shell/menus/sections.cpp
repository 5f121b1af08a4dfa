// The nine section menus' hotspot tables, in ring order: the title strip
// first; the back button follows the last row. Each menu keeps its back
// button's hover flag in this module: false at program start, kept from one
// visit of the menu to the next.

#include "shell/menus/sections.h"

using shell::Handover;

// Tfrm01, opened by main menu tile 3.
namespace {
// Passed by reference to SectionMenu, which hands it to the back button's highlight and clears it
// in FormCreate; each menu has its own flag, so the menus never share the back button's state.
bool backHover01 = false;
// The first row of every table opens Tfrm24 and hands nothing over. Row order is ring order. Each
// image name becomes its click handler's key (image plus Click), so an image may stand in only one
// row of a table: a second row would replace the first one's handler. The rows live in static
// storage because SectionMenu keeps a span over them and each handler holds a reference to its
// row.
const shell::SectionHotspot kTfrm01[] = {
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
// The array converts to a span of its twelve rows, so this ring holds twelve hotspots followed by
// the back button.
Tfrm01::Tfrm01() : SectionMenu("Tfrm01", kTfrm01, backHover01) {}

// Tfrm11, opened by main menu tile 6.
namespace {
bool backHover11 = false;
// Three rows hand the fixed topic sets 1 to 3 to the same Tfrm12, so that one screen shows
// whichever set the clicked row names; the last row opens Tfrm14 and leaves TopicSet as it was.
const shell::SectionHotspot kTfrm11[] = {
    {"Panel2", "Image3", Handover::None, 0, "Tfrm24"},
    {"Panel1", "Image2", Handover::TopicSet, 1, "Tfrm12"},
    {"Panel5", "Image7", Handover::TopicSet, 2, "Tfrm12"},
    {"Panel7", "Image1", Handover::TopicSet, 3, "Tfrm12"},
    {"Panel4", "Image4", Handover::None, 0, "Tfrm14"},
};
}  // namespace
Tfrm11::Tfrm11() : SectionMenu("Tfrm11", kTfrm11, backHover11) {}

// Tfrm21, opened by main menu tile 5.
namespace {
bool backHover21 = false;
// FromTag rows ignore their value field and take the tag stored on the clicked image in the menu's
// form, so all five rows can open Tfrm7 with different topic sets.
const shell::SectionHotspot kTfrm21[] = {
    {"Panel2", "Image3", Handover::None, 0, "Tfrm24"},
    {"Panel1", "Image2", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel8", "Image8", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel9", "Image9", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel4", "Image1", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel5", "Image4", Handover::TopicSetFromTag, 0, "Tfrm7"},
};
}  // namespace
Tfrm21::Tfrm21() : SectionMenu("Tfrm21", kTfrm21, backHover21) {}

// Tfrm31, opened by main menu tile 4.
namespace {
bool backHover31 = false;
// Two groups: five rows hand topic sets by tag to Tfrm7, and five hand records by tag to Tfrm33;
// the final row opens Tfrm34 and hands nothing over.
const shell::SectionHotspot kTfrm31[] = {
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
Tfrm31::Tfrm31() : SectionMenu("Tfrm31", kTfrm31, backHover31) {}

// Tfrm41, opened by main menu tile 1.
namespace {
bool backHover41 = false;
// The last row opens Tfrm49, the volume shelf; the ten rows before it hand their tags as topic
// sets to Tfrm43.
const shell::SectionHotspot kTfrm41[] = {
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
Tfrm41::Tfrm41() : SectionMenu("Tfrm41", kTfrm41, backHover41) {}

// Tfrm51, opened by main menu tile 2.
namespace {
bool backHover51 = false;
// This table and Tfrm81's are the shortest, each giving a ring of four members once the back
// button is counted.
const shell::SectionHotspot kTfrm51[] = {
    {"Panel2", "Image3", Handover::None, 0, "Tfrm24"},
    {"Panel9", "Image9", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel1", "Image2", Handover::TopicSetFromTag, 0, "Tfrm7"},
};
}  // namespace
Tfrm51::Tfrm51() : SectionMenu("Tfrm51", kTfrm51, backHover51) {}

// Tfrm61, opened by main menu tile 7.
namespace {
bool backHover61 = false;
// The Tfrm33 row hands the fixed record 6, while Tfrm31's rows reach the same screen with their
// images' tags.
const shell::SectionHotspot kTfrm61[] = {
    {"Panel2", "Image3", Handover::None, 0, "Tfrm24"},
    {"Panel1", "Image2", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel5", "Image4", Handover::None, 0, "Tfrm64"},
    {"Panel4", "Image1", Handover::None, 0, "Tfrm62"},
    {"Panel8", "Image8", Handover::SelectedRecord, 6, "Tfrm33"},
    {"Panel6", "Image6", Handover::None, 0, "Tfrm63"},
};
}  // namespace
Tfrm61::Tfrm61() : SectionMenu("Tfrm61", kTfrm61, backHover61) {}

// Tfrm71, opened by main menu tile 8.
namespace {
bool backHover71 = false;
const shell::SectionHotspot kTfrm71[] = {
    {"Panel2", "Image3", Handover::None, 0, "Tfrm24"},
    {"Panel1", "Image2", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel9", "Image9", Handover::TopicSetFromTag, 0, "Tfrm7"},
    {"Panel8", "Image8", Handover::TopicSetFromTag, 0, "Tfrm7"},
};
}  // namespace
Tfrm71::Tfrm71() : SectionMenu("Tfrm71", kTfrm71, backHover71) {}

// Tfrm81, opened by main menu tile 9.
namespace {
bool backHover81 = false;
// Rows that hand nothing over, such as the one opening Tfrm82, leave TopicSet and SelectedRecord
// at their last values.
const shell::SectionHotspot kTfrm81[] = {
    {"Panel2", "Image3", Handover::None, 0, "Tfrm24"},
    {"Panel1", "Image2", Handover::None, 0, "Tfrm82"},
    {"Panel9", "Image9", Handover::TopicSetFromTag, 0, "Tfrm7"},
};
}  // namespace
Tfrm81::Tfrm81() : SectionMenu("Tfrm81", kTfrm81, backHover81) {}
