// Tfrm45: the title list of the Tfrm41 menu.
#include "readers/title_lists/uni45.h"

#include "readers/viewers/section_viewer.h"
#include "shell/screens.h"

namespace {

// Settings of this list: at most 200 titles, list paging, rows hidden when empty, and Tfrm46 as
// the viewer its rows open through openViewer.
const readers::TitleListKind kKind{
    .className = "Tfrm45",
    .searchCode = 45,
    .capacity = 200,
    .paging = readers::PagingKind::List,
    .width = 24, .keyField = 3, .offsetField = 1, .lengthField = 2, .categoryField = 0,
    .keyAdjust = -1,
    .recordAdjust = 0,
    .viewer = "Tfrm46",
    .hidesEmptyRows = true,
    .overflowCopiesFace = false,
    .rowPointerShift = 30,
    .lineUpPicture = "Image2",
    .lineDownPicture = "Image3",
    .searchButton = "Image4",
    .searchRingPos = 15,
    .backRingPos = 14,
};

}  // namespace

Tfrm45::Tfrm45() : TitleList(kKind) { build(); }

void Tfrm45::loadViewerFiles() {
  // A new set is made on each call, so a viewer that still holds the previous set through its
  // shared pointer keeps it.
  sources_ = std::make_shared<readers::ViewerSources>();
  // Seven sections to match Tfrm46, so each section record is 16 × 7 = 112 bytes wide; a missing
  // index raises FileOpenError before the text file is opened.
  sources_->load("data\\1veram410", "data\\1veram411", 7, "data\\veram48");
}

// sources_ is handed over only while Tfrm46 is being created; its FormCreate takes them because
// its kind names no files of its own.
void Tfrm45::openViewer() { readers::openWithSources(kind_.viewer, sources_); }
