#pragma once
// The article-list browser: a column browser whose lower pane lists the
// articles filed under the topic selected last, six at a time with line and
// page steps; a click on an article opens it in the section's sectioned
// text viewer. One screen kind with two instances that differ in their
// files, heading, catalogue layout, fonts and two small rules.

#include <string>
#include <vector>

#include "browsers/column_browser.h"
#include "readers/index_file.h"
#include "readers/page_steps.h"
#include "readers/text_source.h"

namespace browsers {

struct ArticleKind {
  const char* className;
  const char* viewer;  // the sectioned text viewer an article opens in
  BrowserConfig browser;
  int headingLine;  // the Titles line of the heading
  const char* rangeTable;
  const char* numberList;
  const char* catalogue;
  int catalogueWidth;
  int catalogueOffsetField;  // fields of the title in a catalogue record
  int catalogueLengthField;
  const char* articleTitles;
  int capacity;              // articles the list holds
  const char* rowPrefix;     // put in front of a shown article's title
  // A range with 0 as first or last means no articles for topics of
  // columns 1..zeroTestColumns (0: no such test).
  int zeroTestColumns;
};

class ArticleBrowser : public ColumnBrowser {
 public:
  static constexpr int kRows = 6;
  static constexpr int kPage = 5;

  // The instance's constructor binds its own handlers, if any, and then
  // calls build().
  explicit ArticleBrowser(const ArticleKind& kind);

  std::array<tk::Label*, kRows> lis{};
  tk::Label* lablst = nullptr;

  struct Article {
    std::string title;
    int value;  // the article's entry in the catalogue, from 0
  };
  const std::vector<Article>& articles() const { return articles_; }
  int32_t articleTop() const { return top_; }
  int articleBound() const { return steps_.bound(); }

  void FormCreate(tk::Component* sender);
  void FormShow(tk::Component* sender);
  void FormKeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  void lablstClick(tk::Component* sender);
  void lablstDblClick(tk::Component* sender);

 protected:
  void build();

 private:
  void fill(int record);
  void clear();
  void renderRows();

  const ArticleKind& kind_;
  readers::IndexFile ranges_, numbers_, catalogue_;
  readers::TextSource titles_;
  std::vector<Article> articles_;
  int32_t top_ = 0;
  readers::PageSteps steps_;
};

}  // namespace browsers
