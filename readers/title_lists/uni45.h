#pragma once
// Tfrm45: the title list of the Tfrm41 menu, one fixed set of at most 200 titles;
// it loads the files of the viewer it opens, Tfrm46.

#include "readers/title_lists/title_list.h"
#include "readers/viewers/viewer_sources.h"
#include "shell/screens.h"

class Tfrm45 : public readers::TitleList {
 public:
  Tfrm45();

  const readers::SharedViewerSources& viewerSources() const { return sources_; }

 protected:
  std::pair<std::string, std::string> files() const override { return {"data\\1veram49", "data\\veram490"}; }
  void loadViewerFiles() override;
  void openViewer() override;

 private:
  readers::SharedViewerSources sources_;
};

DECLARE_SCREEN(Tfrm45, frm45);
