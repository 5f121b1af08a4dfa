// Tfrm65: the sectioned text viewer of the Tfrm61 menu.
#include "readers/viewers/uni65.h"

#include "shell/screens.h"

namespace {

// Loads its own files. With five sections the chooser needs at most six of its eight entries, so
// no section loses its entry.
const readers::ViewerKind kKind{
    .className = "Tfrm65",
    .sections = 5,
    .chooserCapacity = 8,
    .wholeTextLine = 32,
    .sectionLines = {89, 90, 91, 92, 93},
    .listsEmptySections = false,
    .recordAdjust = 0,
    .shownMemo = "me1",
    .topicMemo = "me2",
    .topicIndex = "data\\1veram618", .sectionIndex = "data\\1veram619", .textFile = "data\\veram620",
    .pressedBackAtShow = false,
};

}  // namespace

Tfrm65::Tfrm65() : SectionViewer(kKind) { build(); }
