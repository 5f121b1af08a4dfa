// Tfrm12: the paged name list with the letter panel, three data sets.
#include "readers/title_lists/uni12.h"

#include <algorithm>
#include <string>

#include "shell/screens.h"
#include "shell/un1.h"

namespace {

// No category field, so every record is listed; recordAdjust -1 makes SelectedRecord one less than
// the row's key.
const readers::TitleListKind kKind{
    .className = "Tfrm12",
    .searchCode = 12,
    .capacity = 1001,
    .paging = readers::PagingKind::List,
    .width = 24, .keyField = 1, .offsetField = 2, .lengthField = 3, .categoryField = 0,
    .keyAdjust = 0,
    .recordAdjust = -1,
    .viewer = "Tfrm13",
    .hidesEmptyRows = false,
    .overflowCopiesFace = true,
    .rowPointerShift = 30,
    .lineUpPicture = "Image4",
    .lineDownPicture = "Image5",
    .searchButton = "Image6",
    .searchRingPos = 0,
    .backRingPos = 14,
};

// The thumb runs over 200 pixels of the track.
constexpr int kThumbTravel = 200;

}  // namespace

// Values are 1-based rows in the list; the 0 at letter 17 means that letter has no titles.
const std::array<std::array<int, Tfrm12::kLetters>, 2> Tfrm12::kLetterRows{{
    {1, 103, 121, 125, 126, 162, 224, 239, 248, 249, 265, 290, 334, 344, 358, 361, 0, 363, 545, 547,
     562, 575, 589, 595, 741, 754, 779, 790},
    {1, 151, 179, 218, 224, 250, 279, 303, 307, 310, 318, 324, 356, 381, 391, 395, 0, 409, 449, 456,
     469, 496, 532, 535, 589, 614, 636, 639},
}};

Tfrm12::Tfrm12() : TitleList(kKind) {
  BIND_HANDLERS(Tfrm12, ml1Click, mmMouseDown, mmMouseMove, mmMouseUp, Label5MouseDown, Label5MouseUp);
  build();
  mm = get<tk::Image>("mm");
  Label5 = get<tk::Label>("Label5");
  Image3 = get<tk::Image>("Image3");
  Image1 = get<tk::Image>("Image1");
  for (int i = 0; i < kLetters; ++i) letters[size_t(i)] = get<tk::Image>("ml" + std::to_string(i + 1));
  // The lit panel is the source of the letters' light at the letter panel's
  // place (it lies hidden elsewhere, so moving it shows nothing).
  Image1->setBounds({Image3->left(), Image3->top(), Image1->width(), Image1->height()});
}

int Tfrm12::topicSet() { return un1::TopicSet == 2 || un1::TopicSet == 3 ? un1::TopicSet : 1; }

std::pair<std::string, std::string> Tfrm12::files() const {
  switch (topicSet()) {
    case 2: return {"data\\1veram14", "data\\veram13"};
    case 3: return {"data\\1veram16", "data\\veram15"};
    default: return {"data\\1veram12", "data\\veram11"};
  }
}

void Tfrm12::prepare() {
  light_ = shell::SpotLight(Image1);
  thumbBase_ = mm->top();
  thumbBottom_ = thumbBase_ + kThumbTravel;
  dragging_ = false;
}

void Tfrm12::listLoaded() {
  // Integer titles per thumb pixel, at least 1: 790 titles give 3, 150 give 1; set 3 hides the
  // letter panel and uses 2.
  ratio_ = std::max(count() / kThumbTravel, 1);
  if (topicSet() == 3) {
    Image3->hide();
    ratio_ = 2;
  }
}

void Tfrm12::refreshed() {
  const int t = un1::ListPos;
  // The thumb sits ListPos/ratio_ below its base, never past the bottom: ratio 3 and ListPos 300
  // put it 100 pixels down.
  int top = std::min(t / ratio_ + thumbBase_, thumbBottom_);
  // In set 3 a top at or past the bound pins the thumb to the bottom.
  if (topicSet() == 3 && t >= bound()) top = thumbBottom_;
  mm->setTop(top);
}

void Tfrm12::ml1Click(tk::Component* sender) {
  const int set = topicSet();
  // Set 3 has no letter row, and its panel is hidden.
  if (set == 3) return;
  auto* letter = dynamic_cast<tk::Image*>(sender);
  if (!letter || letter->tag < 1 || letter->tag > kLetters) return;
  light_.light(letter);
  // Tag 2 in set 1 gives row 103, so ListPos becomes 102, as ListPos counts from 0.
  const int first = kLetterRows[size_t(set - 1)][size_t(letter->tag - 1)];
  if (first == 0) return;
  un1::ListPos = first - 1;
  shell::runClick(Label1);
}

void Tfrm12::mmMouseDown(tk::Component*, tk::MouseButton, tk::ShiftState, int, int) { dragging_ = true; }

void Tfrm12::mmMouseUp(tk::Component*, tk::MouseButton, tk::ShiftState, int, int) { dragging_ = false; }

void Tfrm12::mmMouseMove(tk::Component*, tk::ShiftState, int, int y) {
  if (!dragging_) return;
  // y is relative to the thumb, so this is the pointer's place on the track.
  const int at = mm->top() + y;
  // Past either end the thumb is pinned there, ListPos is set and a line step redraws from it.
  if (at >= thumbBottom_) {
    mm->setTop(thumbBottom_);
    un1::ListPos = bound();
    steps_.lineDown();
  } else if (at <= thumbBase_) {
    mm->setTop(thumbBase_);
    un1::ListPos = 1;
    steps_.lineUp();
  } else {
    // Between the ends ListPos follows the pointer: 50 pixels down at ratio 3 is 150, kept between
    // 0 and bound+1.
    int t = (at - thumbBase_) * ratio_;
    if (t > bound()) t = bound() + 1;
    if (t < 0) t = 0;
    un1::ListPos = t;
    shell::runClick(Label1);
    steps_.lineDown();
  }
}

void Tfrm12::Label5MouseDown(tk::Component*, tk::MouseButton, tk::ShiftState, int, int y) {
  const int at = Label5->top() + y;
  // A press above the thumb pages up, below it pages down; a press exactly at the thumb's top does
  // nothing.
  if (at < mm->top()) {
    steps_.pageUp();
  } else if (mm->top() < at) {
    steps_.pageDown();
  }
}

// Releasing the track stops the auto-repeat.
void Tfrm12::Label5MouseUp(tk::Component*, tk::MouseButton, tk::ShiftState, int, int) { repeat_.stop(); }
