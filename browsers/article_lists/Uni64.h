#pragma once
// Tfrm64: the article-list browser of the Tfrm61 menu; its articles open in Tfrm65.

#include "browsers/article_lists/article_browser.h"
#include "shell/screens.h"

class Tfrm64 : public browsers::ArticleBrowser {
 public:
  Tfrm64();
};

DECLARE_SCREEN(Tfrm64, frm64);
