// The line of page links. Page numbers that do not fit on one line are split into items, which "<<" and ">>" join.
#pragma once

#include <vector>

#include <QString>

#include "export/html/html_options.h"
#include "export/html/site.h"

namespace qv {

/// The name of the frame that shows the pages.
inline constexpr char kPageFrame[] = "PAGEFRAME";

/// The pages of one line of links, from 0.
struct TNavigatorItem {
    int First = 0;
    int Last = 0;

    bool operator==(const TNavigatorItem&) const = default;
};

/// Every item holds at least one page, however small the width.
std::vector<TNavigatorItem> BuildNavigatorItems(const TFont& font, int pageCount, int width);

int NavigatorHeight(const THNavigator& navigator);
QString NavigatorScreenRules(const THNavigator& navigator);
QString NavigatorPrintRule();

/// Writes the links of one export. It borrows the settings and the site.
class THNavigatorBar {
public:
    THNavigatorBar(const THNavigator& settings, const THSite& site, int pageCount, int width);

    const std::vector<TNavigatorItem>& Items() const { return FItems; }
    /// The line that holds this page. In a frame it serves all pages of its item.
    QString Html(int page, TPoint position, int width) const;

private:
    QString PageLink(int from, int to) const;
    QString ItemLink(int fromPage, int item, int nearestPage) const;
    QString Number(int current, int page) const;

    const THNavigator& FSettings;
    const THSite& FSite;
    std::vector<TNavigatorItem> FItems;
};

}  // namespace qv
