/*
 * Configures Tfrm13, a four-section viewer that loads its own index and text files, and registers
 * the screen so that opening it shows frm13.
 */
#include "readers/uni13.h"

#include "shell/screens.h"

namespace {

const readers::ViewerKind kKind{
    .className = "Tfrm13",
    .sections = 4,
    .chooserCapacity = 8,
    .wholeTextLine = 32,
    .sectionLines = {33, 34, 35, 36},
    .listsEmptySections = false,
    .recordAdjust = 0,
    .shownMemo = "me1",
    .topicMemo = "me2",
    .topicIndex = "data\\1veram17", .sectionIndex = "data\\1veram18", .textFile = "data\\veram19",
    .pressedBackAtShow = false,
};

}  // namespace

Tfrm13::Tfrm13() : SectionViewer(kKind) { build(); }

Tfrm13::~Tfrm13() {
  // The global is cleared only while it still points here, so a newer instance is left in place.
  if (frm13 == this) frm13 = nullptr;
}

REGISTER_SCREEN(Tfrm13, [] { shell::open(frm13); });
