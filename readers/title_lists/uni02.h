#pragma once
// Tfrm02: the category title list of the Tfrm01 menu: the titles of one category
// (SelectedRecord 1 to 8) under its heading; it loads the files of the
// viewer it opens, Tfrm03.

#include "readers/title_lists/title_list.h"
#include "readers/viewers/viewer_sources.h"
#include "shell/screens.h"

class Tfrm02 : public readers::TitleList {
 public:
  Tfrm02();

  tk::Label* Label3 = nullptr;  // the heading
  const readers::SharedViewerSources& viewerSources() const { return sources_; }

 protected:
  std::pair<std::string, std::string> files() const override;
  bool keeps(int32_t category) const override { return category == category_; }
  void prepare() override;
  void loadViewerFiles() override;
  void listLoaded() override;
  void openViewer() override;

 private:
  int32_t category_ = 0;
  readers::SharedViewerSources sources_;
};

DECLARE_SCREEN(Tfrm02, frm02);
