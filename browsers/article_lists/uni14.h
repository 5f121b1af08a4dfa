#pragma once
// Tfrm14: the article-list browser of the Tfrm11 menu; its articles open in Tfrm13.

#include "browsers/article_lists/article_browser.h"
#include "shell/screens.h"

class Tfrm14 : public browsers::ArticleBrowser {
 public:
  Tfrm14();
};

DECLARE_SCREEN(Tfrm14, frm14);
