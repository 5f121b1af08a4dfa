// Tfrm14: the article-list browser of the Tfrm11 menu.
#include "browsers/article_lists/uni14.h"

namespace {

// Catalogue records are 24 wide, with the title's offset in field 2 and its length in field 3. The
// list holds up to 201 articles and titles have no prefix. zeroTestColumns = 0 turns the
// zero-range test off. The breadcrumb wraps at depth 7.
const browsers::ArticleKind kKind{
    .className = "Tfrm14",
    .viewer = "Tfrm13",
    .browser = {.treeIndexFile = "data\\1veram117",
                .treeTitleFile = "data\\veram116",
                .treeLayout = 32,
                .titlePrefix = "",
                .recordLimit = 500,
                .firstColumnLimit = 50,
                .columnLimit = 50,
                .paneKind = browsers::PaneKind::ArticleList,
                .firstRenderClearsBreadcrumb = false,
                .breadcrumbWrapDepth = 7,
                .repaintEachTopRecord = false,
                .paneRepeatCodes = {{21, "lupmts", "m4"}, {22, "ldnmts", "m5"}},
                .breadcrumbColour = tk::colors::maroon},
    .headingLine = 101,
    .rangeTable = "data\\1veram111",
    .numberList = "data\\1veram110",
    .catalogue = "data\\1veram115",
    .catalogueWidth = 24,
    .catalogueOffsetField = 2,
    .catalogueLengthField = 3,
    .articleTitles = "data\\veram114",
    .capacity = 201,
    .rowPrefix = "",
    .zeroTestColumns = 0,
};

}  // namespace

// The constructor calls build() after the base constructor has bound the shared handlers, as each
// instance must.
Tfrm14::Tfrm14() : ArticleBrowser(kKind) { build(); }
