// Tfrm34: the list with seven category buttons.
#include "readers/lists/uni34.h"

#include "shell/un1.h"
#include "toolkit/strings.h"

namespace {

const readers::TextListKind kKind{
    .className = "Tfrm34",
    .searchCode = 34,
    .titleList = "lsser",
    .searchButton = "Image9",
    .pressed = {"Image10", "Image11", "Image12", "Image13"},
    .textRows = 6,
    .textPage = 5,
    .normal = tk::colors::maroon,
    .selected = tk::colors::blue,
    .ringTail = {"Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9", "Label1"},
};

// The title index: entry number (not used), title offset and length, text
// offset and length, category.
constexpr int kWidth = 48;
constexpr int kSearchRingPos = 25;

}  // namespace

Tfrm34::Tfrm34() : TextList(kKind) {
  BIND_HANDLERS(Tfrm34, Image5Click);
  build();
  Image1 = get<tk::Image>("Image1");
  for (int i = 0; i < 7; ++i) categories[size_t(i)] = get<tk::Image>("Image" + std::to_string(i + 2));
  light_ = shell::SpotLight(Image1);
}

void Tfrm34::loadFiles() {
  light_.unlightAll();
  index_.load("data\\1veram319", kWidth);
  titleText_.open("data\\veram320");
  entryText_.open("data\\veram321");
}

void Tfrm34::Image5Click(tk::Component* sender) {
  auto* button = dynamic_cast<tk::Image*>(sender);
  if (!button) return;
  light_.light(button);
  clearList();
  // Whatever the scan reaches, the rows show what was listed, unless the
  // list ran past its capacity.
  const int n = index_.count();
  for (int r = 0; r < n; ++r) {
    if (index_.field(r, 6) != button->tag) continue;
    append(tk::trim(titleText_.read(index_.fields(r, 2, 3))), r);
  }
  listReady();
}

std::string Tfrm34::entryText(int32_t record) const {
  return entryText_.read(index_.fields(record, 4, 5));
}

void Tfrm34::ringTail() {
  TextList::ringTail();
  if (ringPosition() != kSearchRingPos) search_.restore();
}
