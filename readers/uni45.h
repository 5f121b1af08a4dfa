#pragma once
// Tfrm45: the title list of section 1, one fixed set of at most 200 titles;
// it loads the files of the viewer it opens, Tfrm46.

#include "readers/title_list.h"
#include "readers/viewer_sources.h"

class Tfrm45 : public readers::TitleList {
 public:
  Tfrm45();
  ~Tfrm45() override;

  const readers::SharedViewerSources& viewerSources() const { return sources_; }

 protected:
  std::pair<std::string, std::string> files() const override { return {"data\\1veram49", "data\\veram490"}; }
  void loadViewerFiles() override;
  void openViewer() override;

 private:
  readers::SharedViewerSources sources_;
};

inline Tfrm45* frm45 = nullptr;
