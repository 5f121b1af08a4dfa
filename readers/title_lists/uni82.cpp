// Tfrm82: the title list of the Tfrm81 menu.
#include "readers/title_lists/uni82.h"

#include "shell/screens.h"

namespace {

// Differs from Tfrm45 in its capacity of 30, its key and record adjustments, its search button and
// its ring positions.
const readers::TitleListKind kKind{
    .className = "Tfrm82",
    .searchCode = 82,
    .capacity = 30,
    .paging = readers::PagingKind::List,
    .width = 24, .keyField = 3, .offsetField = 1, .lengthField = 2, .categoryField = 0,
    .keyAdjust = 0,
    .recordAdjust = -1,
    .viewer = "Tfrm83",
    .hidesEmptyRows = true,
    .overflowCopiesFace = false,
    .rowPointerShift = 30,
    .lineUpPicture = "Image2",
    .lineDownPicture = "Image3",
    .searchButton = "Image1",
    .searchRingPos = 14,
    .backRingPos = 15,
};

}  // namespace

// No viewer files are loaded here, because Tfrm83 opens its own three files.
Tfrm82::Tfrm82() : TitleList(kKind) { build(); }
