// The damaged-content table: every data file that each built screen reads,
// damaged one at a time on top of the demonstration content (missing, empty,
// one byte, cut in half, random bytes, a folder, a pipe, and for index files
// non-numeric, negative and past-the-end fields). Each case opens its screen
// on the headless driver, drives the actions that read the files read only
// on demand (a topic selected, a row opened, a page turned, a clip chosen, a
// search), and checks that every box shown is one of the platform's errors
// (the file error naming the file where an index or line file cannot be
// opened, none for a text file that cannot, at most one for a picture or a
// sound), that no error comes back over and over, and that each opened
// screen then leaves by its back hotspot. Under the sanitizer run each case
// is also free of any report.
//
// A screen joins the table with one row in screens() below: a name for the
// test, how to open it and what to do on it (hand-over values, class, the
// list it is opened from, the clicks that read its other files), the screens
// it leaves open with their back hotspots (front first), and the data files
// it reads with their kind.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "browsers/column_browser.h"
#include "readers/lists/text_list.h"
#include "readers/lists/uni47.h"
#include "readers/search/search.h"
#include "readers/spreads/uni62.h"
#include "readers/title_lists/title_list.h"
#include "shell/screens.h"
#include "shell/un1.h"
#include "toolkit/application.h"
#include "toolkit/driver.h"
#include "toolkit/tests/special_files.h"

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- the table

// Index: fields of 8 digits; a file that cannot be opened raises the file
// error. Text: read by offset; a file that cannot be opened reads as empty.
// Lines: a line file read whole; a file that cannot be opened raises the
// file error. Picture: loaded when the pointer moves over the control named
// in hover, or when the row's action shows it. Media: a sound the screen's
// player opens; one that cannot be played raises the player's error.
enum class Kind { Index, Text, Lines, Picture, Media };

struct DataFile {
  const char* name;  // as the program names it
  Kind kind;
};

// A screen (or a screen reached through another) and the files it reads.
struct ScreenRow {
  const char* test;
  // Opens it; the boxes shown on the way are added to shown.
  std::function<void(tk::TestDriver&, std::vector<std::string>& shown)> open;
  // The screens left open, front first, each with its back hotspot.
  std::vector<std::pair<const char*, const char*>> leave;
  std::vector<DataFile> files;
  // A control the pointer moves over and then off after opening (a swapped
  // highlight loads its pictures then).
  std::pair<const char*, const char*> hover{nullptr, nullptr};
  // A screen whose back hotspot is only on the screen in one of its views
  // (the spread viewer's bar, before a sura is opened) leaves by Esc while
  // the hotspot is not shown.
  bool escapeWhileBackHidden = false;
};

void openScreen(tk::TestDriver& d, const char* cls, int topicSet, int record) {
  un1::TopicSet = topicSet;
  un1::SelectedRecord = record;
  d.run([cls] { shell::openScreen(cls); });
}

// The boxes shown until none is left, each dismissed, added to shown.
void takeBoxes(tk::TestDriver& d, std::vector<std::string>& shown) {
  for (int i = 0; i < 20 && !d.boxes().empty(); ++i) {
    shown.push_back(d.boxes().back());
    d.dismissBox();
  }
}

// Opens a list, then the viewer of its first row when the row is shown.
void openFromList(tk::TestDriver& d, std::vector<std::string>& shown, const char* cls, const char* form,
                  int record) {
  openScreen(d, cls, 0, record);
  takeBoxes(d, shown);
  auto* list = dynamic_cast<readers::TitleList*>(d.form(form));
  if (!list || !list->rows[0]->visible()) return;
  d.click(form, list->rows[0]->name());
  d.advance(600);
}

// A click (or a double click) at a point of a control as the user makes it,
// when the control is on the screen, then the boxes it brought. The point
// is the control's centre unless given.
void clickOn(tk::TestDriver& d, std::vector<std::string>& shown, const tk::Control* c, bool twice = false,
             std::optional<tk::Point> at = std::nullopt) {
  takeBoxes(d, shown);
  if (!c || !c->showing()) return;
  const tk::Point p = c->clientToScreen(at.value_or(tk::Point{c->width() / 2, c->height() / 2}));
  if (twice) d.doubleClick(p);
  else d.click(p);
  d.advance(600);
  takeBoxes(d, shown);
}

void clickOn(tk::TestDriver& d, std::vector<std::string>& shown, const char* form, const char* control,
             bool twice = false) {
  clickOn(d, shown, d.form(form) ? d.control<tk::Control>(form, control) : nullptr, twice);
}

// A click on the first item of a list box.
void clickFirstItem(tk::TestDriver& d, std::vector<std::string>& shown, tk::ListBox* list, bool twice = false) {
  if (list && list->count() > 0) clickOn(d, shown, list, twice, tk::Point{list->width() / 2, list->itemHeight() / 2});
}

// A click on a topic of the first column of a topic tree browser (its pane
// is filled then).
void clickTopic(tk::TestDriver& d, std::vector<std::string>& shown, const char* form, int row = 0) {
  auto* b = dynamic_cast<browsers::ColumnBrowser*>(d.form(form));
  if (b) clickOn(d, shown, b->column(1).rows[size_t(row)]);
}

// Opens a topic tree browser and selects its first topic.
void openBrowser(tk::TestDriver& d, std::vector<std::string>& shown, const char* cls, const char* form, int topicSet,
                 int record) {
  openScreen(d, cls, topicSet, record);
  clickTopic(d, shown, form);
}

// The search dialog from a list's search button: a query typed and
// searched, then the list's last title searched for, so that the hit's
// action runs on the list. The dialog stays open.
void searchFrom(tk::TestDriver& d, std::vector<std::string>& shown, const char* form, const char* button,
                const tk::ListBox* titles) {
  clickOn(d, shown, form, button);
  if (!sear) return;
  d.type(";jhf");
  d.key(tk::keys::Return);
  takeBoxes(d, shown);
  if (!sear || !titles || titles->count() == 0) return;
  const std::string last = titles->item(titles->count() - 1);
  d.run([&] { sear->me1->setText(last); });
  clickOn(d, shown, "sear", "Label2");
}

const DataFile kSearchPictures[] = {{"data1\\veramb2.bmp", Kind::Picture}, {"data1\\veramb1.bmp", Kind::Picture}};

std::vector<DataFile> withSearch(std::vector<DataFile> files) {
  files.insert(files.end(), std::begin(kSearchPictures), std::end(kSearchPictures));
  return files;
}

const std::vector<ScreenRow>& screens() {
  static const std::vector<ScreenRow> rows = {
      {"Tfrm12_set1", [](auto& d, auto&) { openScreen(d, "Tfrm12", 1, 0); }, {{"frm12", "l2"}},
       withSearch({{"data\\1veram12", Kind::Index}, {"data\\veram11", Kind::Text}}), {"frm12", "Image6"}},
      {"Tfrm12_set2", [](auto& d, auto&) { openScreen(d, "Tfrm12", 2, 0); }, {{"frm12", "l2"}},
       {{"data\\1veram14", Kind::Index}, {"data\\veram13", Kind::Text}}},
      {"Tfrm12_set3", [](auto& d, auto&) { openScreen(d, "Tfrm12", 3, 0); }, {{"frm12", "l2"}},
       {{"data\\1veram16", Kind::Index}, {"data\\veram15", Kind::Text}}},
      {"Tfrm82", [](auto& d, auto&) { openScreen(d, "Tfrm82", 0, 0); }, {{"frm82", "l2"}},
       withSearch({{"data\\1veram84", Kind::Index}, {"data\\veram88", Kind::Text}}), {"frm82", "Image1"}},
      {"Tfrm45", [](auto& d, auto&) { openScreen(d, "Tfrm45", 0, 0); }, {{"frm45", "l2"}},
       {{"data\\1veram49", Kind::Index}, {"data\\veram490", Kind::Text}}},
      {"Tfrm02_category1", [](auto& d, auto&) { openScreen(d, "Tfrm02", 0, 1); }, {{"frm02", "l2"}},
       {{"data\\1veram01", Kind::Index}, {"data\\veram02", Kind::Text}}},
      {"Tfrm02_category7", [](auto& d, auto&) { openScreen(d, "Tfrm02", 0, 7); }, {{"frm02", "l2"}},
       {{"data\\1veram022", Kind::Index}, {"data\\veram023", Kind::Text}}},
      {"Tfrm13", [](auto& d, auto&) { openScreen(d, "Tfrm13", 1, 1); }, {{"frm13", "l9"}},
       {{"data\\1veram17", Kind::Index}, {"data\\1veram18", Kind::Index}, {"data\\veram19", Kind::Text}}},
      {"Tfrm83", [](auto& d, auto&) { openScreen(d, "Tfrm83", 0, 1); }, {{"frm83", "l9"}},
       {{"data\\1veram86", Kind::Index}, {"data\\1veram85", Kind::Index}, {"data\\veram87", Kind::Text}}},
      {"Tfrm65", [](auto& d, auto&) { openScreen(d, "Tfrm65", 0, 1); }, {{"frm65", "l9"}},
       {{"data\\1veram618", Kind::Index}, {"data\\1veram619", Kind::Index}, {"data\\veram620", Kind::Text}}},
      // The two viewers whose files their list loads.
      {"Tfrm46_from_Tfrm45", [](auto& d, auto& shown) { openFromList(d, shown, "Tfrm45", "frm45", 0); },
       {{"frm46", "l9"}, {"frm45", "l2"}},
       {{"data\\1veram410", Kind::Index}, {"data\\1veram411", Kind::Index}, {"data\\veram48", Kind::Text}}},
      {"Tfrm03_from_Tfrm02", [](auto& d, auto& shown) { openFromList(d, shown, "Tfrm02", "frm02", 1); },
       {{"frm03", "l9"}, {"frm02", "l2"}},
       {{"data\\1veram010", Kind::Index}, {"data\\1veram011", Kind::Index}, {"data\\veram09", Kind::Text}}},
      // The topic tree browsers: the first topic selected fills the pane;
      // an article-list browser opens the first article in its viewer.
      {"Tfrm14",
       [](auto& d, auto& shown) {
         openBrowser(d, shown, "Tfrm14", "frm14", 0, 0);
         clickOn(d, shown, "frm14", "lis1");
       },
       {{"frm13", "l9"}, {"frm14", "Label1"}},
       {{"data\\1veram117", Kind::Index},
        {"data\\veram116", Kind::Text},
        {"data\\1veram111", Kind::Index},
        {"data\\1veram110", Kind::Index},
        {"data\\1veram115", Kind::Index},
        {"data\\veram114", Kind::Text},
        {browsers::kIconClosed, Kind::Picture},
        {browsers::kIconOpened, Kind::Picture},
        {browsers::kIconLeaf, Kind::Picture}}},
      {"Tfrm64",
       [](auto& d, auto& shown) {
         openBrowser(d, shown, "Tfrm64", "frm64", 0, 0);
         clickOn(d, shown, "frm64", "lis1");
       },
       {{"frm65", "l9"}, {"frm64", "Label1"}},
       {{"data\\1veram614", Kind::Index},
        {"data\\veram613", Kind::Text},
        {"data\\1veram616", Kind::Index},
        {"data\\1veram615", Kind::Index},
        {"data\\1veram621", Kind::Index},
        {"data\\veram617", Kind::Text}}},
      {"Tfrm7_set1", [](auto& d, auto& shown) { openBrowser(d, shown, "Tfrm7", "frm7", 1, 0); },
       {{"frm7", "Label1"}},
       {{"data\\1veram31", Kind::Index}, {"data\\veram32", Kind::Text}, {"data\\veram33", Kind::Text}}},
      {"Tfrm7_set17", [](auto& d, auto& shown) { openBrowser(d, shown, "Tfrm7", "frm7", 17, 0); },
       {{"frm7", "Label1"}},
       {{"data\\1veram81", Kind::Index}, {"data\\veram82", Kind::Text}, {"data\\veram83", Kind::Text}}},
      // The question browser's first question in the question page, its
      // next reference, then the summary page.
      {"Tfrm43_set1_to_Tfrm48",
       [](auto& d, auto& shown) {
         openBrowser(d, shown, "Tfrm43", "frm43", 1, 0);
         if (d.form("frm43")) clickFirstItem(d, shown, d.template control<tk::ListBox>("frm43", "ls2"), true);
         clickOn(d, shown, "frm42", "m3");
         clickOn(d, shown, "frm42", "Label5");
       },
       {{"frm48", "l1"}, {"frm42", "Label4"}, {"frm43", "Label1"}},
       {{"data\\1veram47", Kind::Index},
        {"data\\veram46", Kind::Text},
        {"data\\1veram44", Kind::Index},
        {"data\\veram45", Kind::Text},
        {"data\\1veram413", Kind::Index},
        {"data\\veram414", Kind::Text},
        {"data\\1veram415", Kind::Index},
        {"data\\1veram416", Kind::Index}}},
      // The book reader: the first entry's first page, then the next page.
      {"Tfrm410_book0",
       [](auto& d, auto& shown) {
         openBrowser(d, shown, "Tfrm410", "frm410", 0, 0);
         clickOn(d, shown, "frm410", "Label8");
       },
       {{"frm410", "Label1"}},
       {{"data\\1veram44", Kind::Index},
        {"data\\veram45", Kind::Text},
        {"data\\1veram454", Kind::Index},
        {"data\\veram453", Kind::Text}}},
      // The audio browser: the first topic's text and clips, its first clip
      // chosen from the clip box.
      {"Tfrm63",
       [](auto& d, auto& shown) {
         openBrowser(d, shown, "Tfrm63", "frm63", 0, 0);
         auto* co1 = d.form("frm63") ? d.template control<tk::ComboBox>("frm63", "co1") : nullptr;
         if (!co1 || co1->count() == 0) return;
         clickOn(d, shown, co1, false, tk::Point{8, co1->height() / 2});
         const tk::Rect r = co1->dropRect();
         clickOn(d, shown, d.form("frm63"), false, tk::Point{r.left + r.width / 2, r.top + 1 + co1->itemHeight() / 2});
       },
       {{"frm63", "Label1"}},
       {{"data1\\veram01.wav", Kind::Media},
        {"data\\1veram69", Kind::Index},
        {"data\\veram610", Kind::Text},
        {"data\\veram611", Kind::Text},
        {"data\\1veram612", Kind::Index}}},
      // The page-spread viewer: the first sura's frame, then the next spread.
      {"Tfrm62",
       [](auto& d, auto& shown) {
         openScreen(d, "Tfrm62", 0, 0);
         takeBoxes(d, shown);
         auto* f = dynamic_cast<Tfrm62*>(d.form("frm62"));
         if (!f || f->hoverFrame().targets().empty()) return;
         const readers::HoverRect& t = f->hoverFrame().targets().front();
         clickOn(d, shown, d.template control<tk::Image>("frm62", "m2"), false, tk::Point{(t.left + t.right) / 2, (t.top + t.bottom) / 2});
         clickOn(d, shown, "frm62", "lg4");
       },
       {{"frm62", "lg7"}},
       {{"data\\1veram67", Kind::Index},
        {"data\\1veram68", Kind::Index},
        {"data1\\page001.bmp", Kind::Picture},
        {"data1\\page003.bmp", Kind::Picture}},
       {nullptr, nullptr},
       true},
      // The lists with a text window: a category or set listed, its first
      // entry's text, and a search whose hit opens the entry.
      {"Tfrm34_search",
       [](auto& d, auto& shown) {
         openScreen(d, "Tfrm34", 0, 0);
         clickOn(d, shown, "frm34", "Image5");
         auto* f = dynamic_cast<readers::TextList*>(d.form("frm34"));
         if (!f) return;
         clickOn(d, shown, f->rows[0]);
         searchFrom(d, shown, "frm34", "Image9", f->titles);
       },
       {{"sear", "Label1"}, {"frm34", "Label1"}},
       {{"data\\1veram319", Kind::Index}, {"data\\veram320", Kind::Text}, {"data\\veram321", Kind::Text}}},
      {"Tfrm05_set1_search",
       [](auto& d, auto& shown) {
         openScreen(d, "Tfrm05", 0, 1);
         auto* f = dynamic_cast<readers::TextList*>(d.form("frm05"));
         if (!f) return;
         clickOn(d, shown, f->rows[0]);
         searchFrom(d, shown, "frm05", "Image1", f->titles);
       },
       {{"sear", "Label1"}, {"frm05", "Label1"}},
       {{"data\\1veram012", Kind::Index},
        {"data\\veram013", Kind::Text},
        {"data\\1veram014", Kind::Index},
        {"data\\veram015", Kind::Text}}},
      {"Tfrm05_set2",
       [](auto& d, auto& shown) {
         openScreen(d, "Tfrm05", 0, 2);
         if (auto* f = dynamic_cast<readers::TextList*>(d.form("frm05"))) clickOn(d, shown, f->rows[0]);
       },
       {{"frm05", "Label1"}},
       {{"data\\1veram018", Kind::Index},
        {"data\\veram019", Kind::Text},
        {"data\\1veram020", Kind::Index},
        {"data\\veram021", Kind::Text}}},
      // The term dictionary: the first term's definition, then a search.
      {"Tfrm47_search",
       [](auto& d, auto& shown) {
         openScreen(d, "Tfrm47", 0, 0);
         if (!frm47) return;
         clickFirstItem(d, shown, frm47->LS1);
         searchFrom(d, shown, "frm47", "Image1", frm47->LS1);
       },
       {{"sear", "Label1"}, {"frm47", "l1"}},
       {{"data\\1veram41", Kind::Index}, {"data\\veram43", Kind::Text}, {"data\\veram42", Kind::Text}}},
      // The category browser: the first group, its first subgroup, and its
      // first topic opened in the viewer whose files the browser loads.
      {"Tfrm04_to_Tfrm03",
       [](auto& d, auto& shown) {
         openScreen(d, "Tfrm04", 0, 0);
         clickOn(d, shown, "frm04", "ls11");
         clickOn(d, shown, "frm04", "ls1");
         if (d.form("frm04")) clickFirstItem(d, shown, d.template control<tk::ListBox>("frm04", "lst1"), true);
       },
       {{"frm03", "l9"}, {"frm04", "l2"}},
       {{"data\\1veram016", Kind::Index},
        {"data\\1veram06", Kind::Index},
        {"data\\1veram05", Kind::Index},
        {"data\\1veram04", Kind::Index},
        {"data\\1veram03", Kind::Index},
        {"data\\1veram010", Kind::Index},
        {"data\\1veram011", Kind::Index},
        {"data\\veram09", Kind::Text},
        {"data\\veram017", Kind::Text},
        {"data\\veram07", Kind::Lines},
        {"data\\veram08", Kind::Lines}}},
      // The chapter list: chapter 1 and its first entry's text.
      {"Tfrm33_chapter1",
       [](auto& d, auto& shown) {
         openScreen(d, "Tfrm33", 0, 1);
         if (d.form("frm33")) clickFirstItem(d, shown, d.template control<tk::ListBox>("frm33", "me1"));
       },
       {{"frm33", "l2"}},
       {{"data\\1veram316", Kind::Index}, {"data\\veram317", Kind::Text}, {"data\\veram318", Kind::Text}}},
      // The search dialog's own tables, from a paged title list.
      {"Tsear_from_Tfrm45",
       [](auto& d, auto& shown) {
         openScreen(d, "Tfrm45", 0, 0);
         auto* list = dynamic_cast<readers::TitleList*>(d.form("frm45"));
         if (list) searchFrom(d, shown, "frm45", "Image4", list->me1);
       },
       {{"sear", "Label1"}, {"frm45", "l2"}},
       {{"data\\13.txt", Kind::Index}, {"data\\1c2.txt", Kind::Index}, {"data\\1c1.txt", Kind::Index}}},
  };
  return rows;
}

// ---------------------------------------------------------------- damages

enum class Damage { Missing, Empty, OneByte, CutInHalf, RandomBytes, Folder, Pipe, NonNumeric, Negative, PastTheEnd };

const char* damageName(Damage d) {
  switch (d) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::OneByte: return "one_byte";
    case Damage::CutInHalf: return "cut_in_half";
    case Damage::RandomBytes: return "random_bytes";
    case Damage::Folder: return "folder";
    case Damage::Pipe: return "pipe";
    case Damage::NonNumeric: return "non_numeric";
    case Damage::Negative: return "negative";
    case Damage::PastTheEnd: return "past_the_end";
  }
  return "?";
}

std::vector<Damage> damagesOf(Kind k) {
  std::vector<Damage> all{Damage::Missing,     Damage::Empty,  Damage::OneByte, Damage::CutInHalf,
                          Damage::RandomBytes, Damage::Folder, Damage::Pipe};
  if (k == Kind::Index) all.insert(all.end(), {Damage::NonNumeric, Damage::Negative, Damage::PastTheEnd});
  return all;
}

bool cannotOpen(Damage d) { return d == Damage::Missing || d == Damage::Folder || d == Damage::Pipe; }

// Rewrites every 8-character field of an index text (line ends kept).
std::string eachField(const std::string& bytes, const std::function<std::string(long long, int)>& f) {
  std::string out;
  int n = 0;
  for (size_t i = 0; i < bytes.size();) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      out += bytes[i++];
      continue;
    }
    std::string field = bytes.substr(i, 8);
    i += field.size();
    long long v = 0;
    try {
      v = std::stoll(field);
    } catch (...) {
    }
    std::string g = f(v, n++);
    g.resize(field.size(), ' ');
    out += g;
  }
  return out;
}

std::string f8(long long v) {
  std::string s = std::to_string(v);
  return std::string(s.size() < 8 ? 8 - s.size() : 0, ' ') + s;
}

// The damaged bytes of a file (for the damages that leave a file of data).
std::string damaged(const std::string& good, Damage d, const std::string& name) {
  switch (d) {
    case Damage::Empty: return "";
    case Damage::OneByte: return good.substr(0, 1);
    case Damage::CutInHalf: return good.substr(0, good.size() / 2);
    case Damage::RandomBytes: {
      std::mt19937 gen(uint32_t(std::hash<std::string>{}(name)));
      std::string out(std::max<size_t>(good.size(), 64), '\0');
      for (char& c : out) c = char(gen() & 0xFF);
      return out;
    }
    case Damage::NonNumeric:
      return eachField(good, [](long long v, int n) { return n % 3 == 1 ? std::string("  12ab  ") : f8(v); });
    case Damage::Negative:
      return eachField(good, [](long long v, int) { return f8(v > 0 && v < 10000000 ? -v : v); });
    case Damage::PastTheEnd:
      return eachField(good, [](long long v, int) { return f8(v + 50000000); });
    default: return good;
  }
}

// ---------------------------------------------------------------- the cases

struct Case {
  size_t row;
  DataFile file;
  Damage damage;
};

std::string caseName(const Case& c);
void PrintTo(const Case& c, std::ostream* os) { *os << caseName(c); }

std::vector<Case> allCases() {
  std::vector<Case> out;
  for (size_t r = 0; r < screens().size(); ++r)
    for (const DataFile& f : screens()[r].files)
      for (Damage d : damagesOf(f.kind)) out.push_back({r, f, d});
  return out;
}

std::string caseName(const Case& c) {
  std::string file = c.file.name;
  for (char& ch : file)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return std::string(screens()[c.row].test) + "__" + file + "__" + damageName(c.damage);
}

// The messages of the platform's errors that a damaged file may bring.
bool platformError(const std::string& m) {
  auto startsWith = [&](std::string_view p) { return m.size() >= p.size() && m.compare(0, p.size(), p) == 0; };
  auto endsWith = [&](std::string_view p) {
    return m.size() >= p.size() && m.compare(m.size() - p.size(), p.size(), p) == 0;
  };
  if (m == "Range check error" || m == "Integer overflow" || m == "File not found" || m == "No MCI device open")
    return true;
  if (startsWith("I/O error ")) {
    const std::string code = m.substr(10);
    return !code.empty() && code.find_first_not_of("0123456789") == std::string::npos;
  }
  if (startsWith("'") && endsWith("' is not a valid integer value")) return true;
  if (startsWith("List index out of bounds (") && endsWith(")")) return true;
  // A file error: the quoted name without quotes in it, then a reason.
  for (std::string_view p : {"Cannot open file \"", "Cannot play media file \""}) {
    if (!startsWith(p)) continue;
    const size_t close = m.find("\". ", p.size());
    return close != std::string::npos && m.find('"', p.size()) == close && close + 3 < m.size();
  }
  return false;
}

// A content folder of links to the demonstration content, the file under
// test a real (damaged) file of its own.
class DamagedContent : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "damaged-XXXXXX").string();
    dir_ = ::mkdtemp(tmpl.data());
    const fs::path demo = DAMAGED_DEMO_DIR;
    ASSERT_TRUE(fs::exists(demo / "data")) << "no demonstration content at " << demo;
    // Folders are made, files linked, so that no damage reaches the
    // demonstration content through a linked folder (data1\1).
    for (const char* sub : {"data", "data1"}) {
      fs::create_directories(dir_ / sub);
      for (const auto& e : fs::recursive_directory_iterator(demo / sub)) {
        const fs::path to = dir_ / sub / fs::relative(e.path(), demo / sub);
        if (e.is_directory()) fs::create_directories(to);
        else fs::create_symlink(e.path(), to);
      }
    }
    tk::setResourceRoot(DAMAGED_TEST_RES);
    un1::ListPos = 0;
    un1::SelectedTitle.clear();
    un1::SearchOrigin = 0;
    for (int i = 1; i <= 120; ++i) un1::Titles[size_t(i)] = "T" + std::to_string(i);
  }
  void TearDown() override {
    d_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path path(const std::string& name) const {
    std::string rel = name;
    for (char& c : rel)
      if (c == '\\') c = '/';
    return dir_ / rel;
  }

  void damage(const Case& c) {
    const fs::path p = path(c.file.name);
    std::string good;
    if (fs::exists(p)) {
      std::ifstream in(p, std::ios::binary);
      good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::remove(p);
    switch (c.damage) {
      case Damage::Missing: return;
      case Damage::Folder: ASSERT_TRUE(tk::testing::makeSpecial(p, tk::testing::Special::Folder)); return;
      case Damage::Pipe: ASSERT_TRUE(tk::testing::makeSpecial(p, tk::testing::Special::Pipe)); return;
      default: {
        std::ofstream out(p, std::ios::binary);
        const std::string bytes = damaged(good, c.damage, c.file.name);
        out.write(bytes.data(), std::streamsize(bytes.size()));
      }
    }
  }

  fs::path dir_;
  std::unique_ptr<tk::TestDriver> d_;
};

TEST_P(DamagedContent, ShowsOnlyThePlatformsErrorsAndTheScreenLeavesByItsBackHotspot) {
  const Case& c = GetParam();
  const ScreenRow& row = screens()[c.row];
  damage(c);
  d_ = std::make_unique<tk::TestDriver>(dir_.string());
  std::vector<std::string> shown;
  row.open(*d_, shown);
  takeBoxes(*d_, shown);
  if (row.hover.first) {
    d_->moveTo(row.hover.first, row.hover.second);
    d_->moveTo({600, 470});
    d_->moveTo(row.hover.first, row.hover.second);
    d_->moveTo({600, 470});
    takeBoxes(*d_, shown);
  }
  for (const std::string& m : shown) EXPECT_TRUE(platformError(m)) << m;
  // One error per cause, not one for every move or tick.
  EXPECT_LE(shown.size(), 4u) << ::testing::PrintToString(shown);
  const std::string fileError = std::string(c.file.kind == Kind::Media ? "Cannot play media file \""
                                                                        : "Cannot open file \"") +
                                c.file.name + "\". ";
  size_t namingIt = 0;
  for (const std::string& m : shown) namingIt += m.rfind(fileError, 0) == 0;
  if ((c.file.kind == Kind::Index || c.file.kind == Kind::Lines) && cannotOpen(c.damage)) {
    EXPECT_GE(namingIt, 1u) << "no file error for the file";
  }
  if (c.file.kind == Kind::Text) {
    EXPECT_EQ(namingIt, 0u) << "a text file that cannot be read reads as empty";
  }
  if (c.file.kind == Kind::Picture || c.file.kind == Kind::Media) {
    EXPECT_LE(namingIt, 1u) << "the same file's error came back";
  }
  if (c.file.kind == Kind::Media && cannotOpen(c.damage)) {
    EXPECT_EQ(namingIt, 1u) << "no error for a sound that cannot be opened";
  }

  // Every opened screen leaves by its back hotspot, front first; the first
  // screen of the row is always there.
  for (size_t i = 0; i < row.leave.size(); ++i) {
    const auto& [form, back] = row.leave[i];
    if (!d_->form(form)) {
      EXPECT_NE(i + 1, row.leave.size()) << form << " did not open";
      continue;
    }
    EXPECT_EQ(d_->activeName(), form);
    const auto* hotspot = d_->control<tk::Control>(form, back);
    if (row.escapeWhileBackHidden && hotspot && !hotspot->showing()) d_->key(tk::keys::Escape);
    else d_->click(form, back);
    d_->advance(600);
    std::vector<std::string> after;
    takeBoxes(*d_, after);
    EXPECT_EQ(after, std::vector<std::string>{});
    EXPECT_EQ(d_->form(form), nullptr) << form << " did not leave";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedContent, ::testing::ValuesIn(allCases()),
                         [](const auto& info) { return caseName(info.param); });

}  // namespace
