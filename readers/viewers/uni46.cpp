// Tfrm46: the sectioned text viewer of the Tfrm41 menu.
#include "readers/viewers/uni46.h"

#include "shell/screens.h"

namespace {

const readers::ViewerKind kKind{
    .className = "Tfrm46",
    .sections = 7,
    .chooserCapacity = 8,
    .wholeTextLine = 37,
    .sectionLines = {38, 39, 40, 41, 42, 84, 43},
    .listsEmptySections = true,
    .recordAdjust = 0,
    .shownMemo = "me1",
    .topicMemo = "me2",
    .topicIndex = nullptr, .sectionIndex = nullptr, .textFile = nullptr,
    .pressedBackAtShow = false,
};

}  // namespace

Tfrm46::Tfrm46() : SectionViewer(kKind) { build(); }
