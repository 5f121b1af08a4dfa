// Tfrm03: the sectioned text viewer of the Tfrm01 menu.
#include "readers/viewers/uni03.h"

#include "shell/screens.h"

namespace {

// Has no files of its own and takes those its opener hands over. recordAdjust −1 makes a key
// counted from 1 into a record counted from 0. Empty sections are still listed.
const readers::ViewerKind kKind{
    .className = "Tfrm03",
    .sections = 7,
    .chooserCapacity = 8,
    .wholeTextLine = 17,
    .sectionLines = {18, 19, 83, 20, 21, 22, 23},
    .listsEmptySections = true,
    .recordAdjust = -1,
    .shownMemo = "Me1",
    .topicMemo = "Me2",
    .topicIndex = nullptr, .sectionIndex = nullptr, .textFile = nullptr,
    .pressedBackAtShow = true,
};

}  // namespace

Tfrm03::Tfrm03() : SectionViewer(kKind) { build(); }
