/*
 * Splits the page numbers into items, runs that fit the bar's width, and writes the bar's style
 * rules and HTML. The constructor makes the items once; Html then picks the one that holds its
 * page and adds arrows to the items beside it. Pages count from 0 here and are shown from 1. In a
 * frame the arrows lead to other navigator files, otherwise to pages.
 */
#include "export/html/navigator.h"

#include <algorithm>
#include <cstdlib>

#include "export/html/css.h"
#include "platform/graphics/text_layout.h"

namespace qv {
namespace {

constexpr char kSelector[] = ".STL_NAV";
constexpr int kSpareWidth = 20;
constexpr int kSpareHeight = 10;

// Adds pages while their measured numbers fit `room`. The first is taken untested, so that an item
// is never empty and the loop in BuildNavigatorItems moves on even when `room` is negative. With
// arrows of 40 pixels, numbers of 10 and room for 75, an item from page 5 grows from 50 to 70
// pixels and ends at page 7, as 80 would be too wide.
int LastPageOfItem(const TLogFont& font, int first, int pageCount, int room) {
    const auto numberWidth = [&](int page) { return TextWidth(font, QString::number(page + 1) + " "); };
    int last = first;
    int width = TextWidth(font, first > 0 ? QStringView(u"<< >>") : QStringView(u">>")) + numberWidth(first);
    while (last + 1 < pageCount && width + numberWidth(last + 1) <= room) {
        width += numberWidth(++last);
    }
    return last;
}

}  // namespace

std::vector<TNavigatorItem> BuildNavigatorItems(const TFont& font, int pageCount, int width) {
    std::vector<TNavigatorItem> items;
    for (int first = 0; first < pageCount; first = items.back().Last + 1) {
        items.push_back({first, LastPageOfItem(font.ToLogFont(), first, pageCount, width - kSpareWidth)});
    }
    return items;
}

int NavigatorHeight(const THNavigator& navigator) {
    // A height of 12 and one of -12 both give a bar of 22 pixels.
    return std::abs(navigator.Font.Height) + kSpareHeight;
}

QString NavigatorScreenRules(const THNavigator& navigator) {
    const TFont& font = navigator.Font;
    QString bar =
        CssLine("text-align", CssAlign(navigator.Align)) + CssLine("font-family", CssFontFamily(font.Name)) +
        CssLine("font-size", CssPixels(std::abs(font.Height))) + CssLine("font-style", CssFontStyle(font.Style)) +
        CssLine("text-decoration", CssDecoration(font.Style)) + CssLine("font-weight", CssFontWeight(font.Style)) +
        CssLine("background-color", CssColor(navigator.FillColor)) + CssLine("line-height", "100%");
    for (const char* padding : {"padding-left", "padding-right", "padding-top", "padding-bottom"}) {
        bar += CssLine(padding, "2px");
    }
    const QString line = navigator.Border == kColorNone ? "none" : "1px solid " + CssColor(navigator.Border);
    bar += CssLine("height", CssPixels(NavigatorHeight(navigator))) + CssLine("border-left", "none") +
           CssLine("border-right", "none") + CssLine("border-top", line) + CssLine("border-bottom", line);

    return CssRule(kSelector, bar) + "\r\n" +
           CssRule("a", "text-decoration: none;\r\ncolor: " + CssColor(font.Color) + ";\r\n") + "\r\n" +
           CssRule("a:hover", "text-decoration: underline;\r\n");
}

QString NavigatorPrintRule() {
    return CssRule(kSelector, CssLine("visibility", "hidden"));
}

THNavigatorBar::THNavigatorBar(const THNavigator& settings, const THSite& site, int pageCount, int width)
    : FSettings(settings), FSite(site), FItems(BuildNavigatorItems(settings.Font, pageCount, width)) {}

QString THNavigatorBar::Html(int page, TPoint position, int width) const {
    // The items' last pages ascend, so the first that is not below `page` belongs to its item:
    // with items 0-9 and 10-17, page 10 passes over 9 and stops at 17. `page` must be below the
    // constructor's page count, or there is no such item.
    const auto item = std::ranges::lower_bound(FItems, page, {}, &TNavigatorItem::Last);
    const int index = static_cast<int>(item - FItems.begin());

    QString html = Filled(uR"(<span class = "STL_NAV" style = "left: %1px; top: %2px;width: %3;">)", position.X,
                          position.Y, FSettings.InFrame && FSettings.WideInFrame ? "100%" : CssPixels(width));
    if (index > 0) {
        html += Filled(uR"(<a href = "%1"><< </a>)", ItemLink(page, index - 1, item->First - 1));
    }
    for (int other = item->First; other <= item->Last; ++other) {
        html += Number(page, other);
    }
    if (item + 1 != FItems.end()) {
        html += Filled(uR"(<a href = "%1">>></a>)", ItemLink(page, index + 1, item->Last + 1));
    }
    return html + "</span>\r\n";
}

QString THNavigatorBar::Number(int current, int page) const {
    // A framed bar's file goes by item, not by page, so it can mark no page as the current one.
    if (page == current && !FSettings.InFrame) {
        return Filled(uR"(<font color = "#990000">%1 </font>)", page + 1);
    }
    const QString target = FSettings.InFrame ? Filled(uR"(target = "%1")", kPageFrame) : QString();
    return Filled(uR"(<a href = "%1" %2>%3</a> )", PageLink(current, page), target, page + 1);
}

QString THNavigatorBar::PageLink(int from, int to) const {
    // Without frames the first page is the main document.
    if (!FSettings.InFrame && to == 0) {
        return FSite.LinkToMain();
    }
    // The link depends on where the linking document lies: without frames page 0 is the main
    // document, and every other page links from inside the folder.
    return FSite.Link(!FSettings.InFrame && from == 0 ? THPlace::Main : THPlace::Folder, FSite.PageFileName(to));
}

QString THNavigatorBar::ItemLink(int fromPage, int item, int nearestPage) const {
    return FSettings.InFrame ? FSite.Link(THPlace::Folder, FSite.NavigatorFileName(item))
                             : PageLink(fromPage, nearestPage);
}

}  // namespace qv
