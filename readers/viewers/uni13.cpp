// Tfrm13: the sectioned text viewer of the Tfrm11 menu.
#include "readers/viewers/uni13.h"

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
