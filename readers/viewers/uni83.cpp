// Tfrm83: the sectioned text viewer of the Tfrm81 menu.
#include "readers/viewers/uni83.h"

#include "shell/screens.h"

namespace {

// Ten sections need a capacity of 13 rather than 8: the whole-text entry plus ten sections makes
// 11, and a capacity of 8 would keep only seven sections.
const readers::ViewerKind kKind{
    .className = "Tfrm83",
    .sections = 10,
    .chooserCapacity = 13,
    .wholeTextLine = 37,
    .sectionLines = {73, 74, 75, 76, 77, 78, 79, 80, 81, 82},
    .listsEmptySections = false,
    .recordAdjust = 0,
    .shownMemo = "me1",
    .topicMemo = "me2",
    .topicIndex = "data\\1veram86", .sectionIndex = "data\\1veram85", .textFile = "data\\veram87",
    .pressedBackAtShow = false,
};

}  // namespace

Tfrm83::Tfrm83() : SectionViewer(kKind) { build(); }
