#pragma once
// Tfrm02: the category title list of section 3: the titles of one category
// (SelectedRecord 1 to 8) under its heading; it loads the files of the
// viewer it opens, Tfrm03.

#include "readers/title_list.h"
#include "readers/viewer_sources.h"

class Tfrm02 : public readers::TitleList {
 public:
  Tfrm02();
  ~Tfrm02() override;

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

inline Tfrm02* frm02 = nullptr;
