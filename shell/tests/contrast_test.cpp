// Every text colour the stored descriptions put on a background that is
// stored too (a control's own colour, the panel under a transparent label,
// the system colours of the list and combo boxes) reads: a contrast ratio of
// at least 4.5, as the accessibility guidelines ask of text.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/formdesc.h"

namespace {

namespace fs = std::filesystem;

double luminance(tk::Color c) {
  auto lin = [](uint8_t v) {
    double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contrast(tk::Color a, tk::Color b) {
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Pair {
  std::string where;
  tk::Color text, back;
};

tk::Color colourOf(const std::string& value) {
  auto c = tk::parseColor(value);
  EXPECT_TRUE(c.has_value()) << value;
  return c.value_or(tk::colors::black);
}

// The pairs of one description.
std::vector<Pair> pairsOf(const std::string& file) {
  std::vector<Pair> out;
  auto lines = tk::readDescription(file);
  std::map<std::string, const tk::DescriptionLine*> byName;
  for (const auto& l : lines) byName[l.name] = &l;
  // A control's text colour: its own, or the one its font takes from its
  // parent, the form, or the system's window text.
  auto textColour = [&](const tk::DescriptionLine& l) {
    for (const tk::DescriptionLine* p = &l; p;) {
      if (std::string c = p->prop("fontcolor"); !c.empty()) return colourOf(c);
      std::string parent = p->prop("parent");
      p = !parent.empty() ? byName[parent] : (p == &lines.front() ? nullptr : &lines.front());
    }
    return tk::colors::windowText;
  };
  for (const auto& l : lines) {
    const std::string where = fs::path(file).filename().string() + ": " + l.name;
    if (l.kind == "combobox" || l.kind == "listbox") {
      std::string back = l.prop("color");
      out.push_back({where, textColour(l), back.empty() ? tk::colors::window : colourOf(back)});
      out.push_back({where + " (selected item)", tk::colors::highlightText, tk::colors::highlight});
    } else if (l.kind == "label") {
      // Only a label that shows text of a stored colour, or a stored caption.
      if (l.prop("fontcolor").empty() && l.prop("caption").empty()) continue;
      std::string back;
      if (l.prop("transparent").empty()) {
        back = l.prop("color");
      } else if (std::string parent = l.prop("parent"); !parent.empty() && byName[parent]) {
        back = byName[parent]->prop("color");
      }
      // A background that is not stored (artwork, or a colour the screen
      // sets) is not a stored pair.
      if (!back.empty()) out.push_back({where, textColour(l), colourOf(back)});
    }
  }
  return out;
}

TEST(Contrast, EveryStoredTextColourReadsOnItsStoredBackground) {
  std::vector<Pair> pairs{
      // What the toolkit draws in its own system colours.
      {"window text", tk::colors::windowText, tk::colors::window},
      {"button text", tk::colors::windowText, tk::colors::btnFace},
      {"selected item", tk::colors::highlightText, tk::colors::highlight},
      {"hint", tk::colors::black, tk::colors::infoBk},
  };
  int files = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(SHELL_TEST_RES) / "forms")) {
    if (entry.path().extension() != ".form") continue;
    ++files;
    for (Pair& p : pairsOf(entry.path().string())) pairs.push_back(std::move(p));
  }
  ASSERT_GT(files, 20) << "the stored descriptions were not found";
  for (const Pair& p : pairs) {
    std::ostringstream what;
    what << p.where << ": text " << int(p.text.r) << "," << int(p.text.g) << "," << int(p.text.b) << " on "
         << int(p.back.r) << "," << int(p.back.g) << "," << int(p.back.b);
    EXPECT_GE(contrast(p.text, p.back), 4.5) << what.str();
  }
}

TEST(Contrast, TheRatioIsTheGuidelinesOne) {
  EXPECT_NEAR(contrast(tk::colors::black, tk::colors::white), 21.0, 1e-9);
  EXPECT_NEAR(contrast(tk::colors::white, tk::colors::white), 1.0, 1e-9);
  EXPECT_NEAR(contrast(tk::colors::blue, tk::colors::white), 8.59, 0.01);
  EXPECT_LT(contrast(tk::colors::blue, tk::colors::navy), 2.0);  // the old chooser's label
}

}  // namespace
