// Tfrm05: the list with a text window over two data sets.
#include "readers/lists/uni05.h"

#include <string>
#include <utility>

#include "shell/un1.h"

namespace {

const readers::TextListKind kKind{
    .className = "Tfrm05",
    .searchCode = 5,
    .titleList = "me1",
    .searchButton = "Image1",
    .pressed = {"Image2", "Image3", "Image4", "Image5"},
    .textRows = 8,
    .textPage = 7,
    .normal = tk::colors::yellow,
    .selected = tk::colors::red,
    .ringTail = {"Image1", "Label1"},
};

// The files of each set: title index (title offset, title length, text
// record), titles, topic index of the texts (records from 1), texts; and
// the heading's line of Titles.
struct Set {
  const char *index, *titles, *topics, *texts;
  int heading;
};
constexpr Set kSets[] = {
    {"data\\1veram012", "data\\veram013", "data\\1veram014", "data\\veram015", 98},
    {"data\\1veram018", "data\\veram019", "data\\1veram020", "data\\veram021", 99},
};

// The rows and the text window: the display font at 14 points, bold.
tk::Font rowFont(tk::Color c) { return shell::displayFont(tk::Font::pointsToPixels(14), true, c); }

}  // namespace

Tfrm05::Tfrm05() : TextList(kKind) {
  BIND_HANDLERS(Tfrm05, FormCreate, FormKeyDown);
  build();
  Label11 = get<tk::Label>("Label11");
}

void Tfrm05::FormCreate(tk::Component*) { lmtn->setFont(rowFont(lmtn->font().color)); }

void Tfrm05::FormKeyDown(tk::Component*, int& key, tk::ShiftState) {
  if (key == tk::keys::Escape) shell::runClick(Label1);
}

void Tfrm05::loadFiles() {
  // A set outside 1 and 2 reads as no set: no heading and an empty list.
  const int set = un1::SelectedRecord;
  if (set < 1 || set > 2) {
    Label11->setCaption("");
    listReady();
    return;
  }
  const Set& s = kSets[set - 1];
  index_.load(s.index, 24);
  topics_.load(s.topics, 16);
  titleText_.open(s.titles);
  entryText_.open(s.texts);
  Label11->setCaption(un1::Titles[size_t(s.heading)]);
  // Whatever the load reaches is listed, unless it ran past the capacity.
  const int n = index_.count();
  for (int r = 0; r < n; ++r) {
    // The title's fields before its text record's.
    std::string title = titleText_.read(index_.fields(r, 1, 2));
    append(std::move(title), index_.field(r, 3));
  }
  for (tk::Label* row : rows) row->setFont(rowFont(row->font().color));
  listReady();
}

std::string Tfrm05::entryText(int32_t record) const {
  return entryText_.read(topics_.fields(record - 1, 1, 2));
}
