// Tfrm02: the category title list of the Tfrm01 menu.
#include "readers/title_lists/uni02.h"

#include <array>

#include "readers/viewers/section_viewer.h"
#include "shell/kit.h"
#include "shell/screens.h"
#include "shell/un1.h"

namespace {

// Records carry a category in field 3, which keeps compares with category_; at most 201 titles are
// listed.
const readers::TitleListKind kKind{
    .className = "Tfrm02",
    .searchCode = 0,
    .capacity = 201,
    .paging = readers::PagingKind::ClampedList,
    .width = 32, .keyField = 4, .offsetField = 1, .lengthField = 2, .categoryField = 3,
    .keyAdjust = 0,
    .recordAdjust = 0,
    .viewer = "Tfrm03",
    .hidesEmptyRows = true,
    .overflowCopiesFace = false,
    .rowPointerShift = 0,
    .lineUpPicture = "Image1",
    .lineDownPicture = "Image2",
    .searchButton = "Image3",
    .searchRingPos = 15,
    .backRingPos = 14,
};

// The heading of categories 1 to 8: these lines of Titles.
constexpr std::array<int, 8> kHeadingLines{11, 12, 13, 14, 15, 16, 95, 96};
constexpr int kOwnFilesCategory = 7;
constexpr int kRowPoints = 16;

}  // namespace

Tfrm02::Tfrm02() : TitleList(kKind) {
  build();
  Label3 = get<tk::Label>("Label3");
}

std::pair<std::string, std::string> Tfrm02::files() const {
  // category_ is set in prepare, which FormCreate runs before the list load calls files; category
  // 7 reads the other index and titles pair.
  if (category_ == kOwnFilesCategory) return {"data\\1veram022", "data\\veram023"};
  return {"data\\1veram01", "data\\veram02"};
}

void Tfrm02::prepare() {
  category_ = un1::SelectedRecord;
  // All rows share one display font, raised to 16 points.
  tk::Font f = shell::displayFont(0, true, rows[0]->font().color);
  f.setSize(kRowPoints);
  for (tk::Label* row : rows) row->setFont(f);
}

void Tfrm02::loadViewerFiles() {
  sources_ = std::make_shared<readers::ViewerSources>();
  // A new sources object on each creation; openViewer hands this same one to the viewer.
  sources_->load("data\\1veram010", "data\\1veram011", 7, "data\\veram09");
}

// Category 7 takes kHeadingLines[6], so Label3 shows un1::Titles[95].
void Tfrm02::listLoaded() {
  // A category outside 1..8 has no heading.
  if (category_ >= 1 && category_ <= int(kHeadingLines.size()))
    Label3->setCaption(un1::Titles[size_t(kHeadingLines[size_t(category_ - 1)])]);
}

// The viewer opens with the loaded sources instead of a plain screen open.
void Tfrm02::openViewer() { readers::openWithSources(kind_.viewer, sources_); }
