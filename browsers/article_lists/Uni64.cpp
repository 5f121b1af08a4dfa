// Tfrm64: the article-list browser of the Tfrm61 menu.
#include "browsers/article_lists/Uni64.h"

namespace {

// ArticleBrowser keeps only a reference to this configuration, so it lives at namespace scope for
// as long as the screen exists. Catalogue records are 16 wide, with the title's offset in field 1
// and its length in field 2. The list stops at 101 articles. Topics of columns 1 to 7 whose range
// starts or ends at 0 list nothing, and each shown title is prefixed with a space.
const browsers::ArticleKind kKind{
    .className = "Tfrm64",
    .viewer = "Tfrm65",
    .browser = {.treeIndexFile = "data\\1veram614",
                .treeTitleFile = "data\\veram613",
                .treeLayout = 32,
                .titlePrefix = " ",
                .recordLimit = 500,
                .firstColumnLimit = 50,
                .columnLimit = 50,
                .paneKind = browsers::PaneKind::ArticleList,
                .firstRenderClearsBreadcrumb = false,
                .breadcrumbWrapDepth = 10,
                .repaintEachTopRecord = false,
                .paneRepeatCodes = {{21, "lupmts", "m4"}, {22, "ldnmts", "m5"}},
                .breadcrumbColour = browsers::kBreadcrumbBlue},
    .headingLine = 100,
    .rangeTable = "data\\1veram616",
    .numberList = "data\\1veram615",
    .catalogue = "data\\1veram621",
    .catalogueWidth = 16,
    .catalogueOffsetField = 1,
    .catalogueLengthField = 2,
    .articleTitles = "data\\veram617",
    .capacity = 101,
    .rowPrefix = " ",
    .zeroTestColumns = 7,
};

}  // namespace

// build() runs in this constructor, after ArticleBrowser's constructor has bound the shared
// handlers, as the header asks of each instance.
Tfrm64::Tfrm64() : ArticleBrowser(kKind) { build(); }
