/*
 * Writes the export in one of three forms: a frameset, one document per page, or a single document
 * with all pages stacked. Write makes the folder and the style sheets first, then picks the form,
 * and a frameset takes precedence over separate pages. Each document is a head, positioned content
 * and a shared closing. Style sheets exist only if at least one style was used, and the heads link
 * them under the same conditions that decide whether they are written.
 */
#include "export/html/site_writer.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

#include "export/html/css.h"
#include "export/html/navigator.h"
#include "export/markup.h"
#include "platform/stream.h"

namespace qv {
namespace {

constexpr int kDocumentTop = 5;
constexpr int kGapBelowNavigator = 15;
constexpr int kGapAboveNavigator = 5;
constexpr int kScrollBarWidth = 20;

constexpr char kClosing[] = "\r\n</BODY></HTML>";
constexpr char kCssCharset[] = "@charset \"GBK\";\r\n";
// The left and top that elements carry take effect only because of the absolute position set here.
constexpr char kFixedRules[] =
    "span\r\n{\r\nposition: absolute;\r\n}\r\n"
    "img\r\n{\r\nposition: absolute;\r\n}\r\n"
    ".page_break\r\n{\r\npage-break-before: always;\r\n}\r\n"
    // The size of a class includes its borders and padding.
    "span, img\r\n{\r\nbox-sizing: border-box;\r\nbackground-clip: padding-box;\r\n}\r\n";
// The declared charset has to match the bytes that WriteText and the site's WriteTextFile produce,
// and the one named in the style sheets.
constexpr char16_t kHeadStart[] =
    u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
    u"<HTML>\r\n"
    u"<HEAD>\r\n"
    u"<META http-equiv=\"Content-Type\" content=\"text/html; charset=GBK\">\r\n"
    u"<TITLE>%1</TITLE>\r\n"
    u"<META NAME=\"Generator\" CONTENT=\"QVReport\"/>\r\n"
    u"<META NAME=\"Author\" CONTENT=\"\"/>\r\n"
    u"<META NAME=\"Keywords\" CONTENT=\"QVReport\"/>\r\n"
    u"<META NAME=\"Description\" CONTENT=\"QVReport HTML export\"/>\r\n";

void WriteText(TStream& stream, const QString& text) {
    stream.WriteBytes(TText(text).Bytes());
}

QString SheetLink(const QString& link, const char* media) {
    return Filled(u"<LINK href=\"%1\" rel=\"stylesheet\" type=\"text/css\" media=\"%2\">\r\n", link, media);
}

QString Frame(const QString& link, const char* name, const char* scrolling) {
    return Filled(u"<frame src=\"%1\" name=\"%2\" scrolling=\"%3\" marginwidth=\"0\" marginheight=\"0\">\r\n", link,
                  name, scrolling);
}

}  // namespace

THSiteWriter::THSiteWriter(const THtmlExportOptions& options, const THSite& site, const THStyleList& styles,
                           std::span<const THPage> pages, QString title)
    : FOptions(options), FSite(site), FStyles(styles), FPages(pages), FTitle(std::move(title)) {}

void THSiteWriter::Write(TStream& mainFile) const {
    // Must come first: the style sheets go into this folder, and so do the pictures that pages
    // write while they are rendered.
    FSite.MakeImageFolder();
    WriteStyleSheets();
    if (FOptions.HasFrameset()) {
        WriteFrameset(mainFile);
    } else if (FOptions.MultiPage) {
        WritePageDocuments(mainFile);
    } else {
        WriteSingleDocument(mainFile);
    }
}

void THSiteWriter::WriteStyleSheets() const {
    if (HasPrintSheet()) {
        FSite.WriteTextFile(FSite.PrintSheetName(), kCssCharset + NavigatorPrintRule());
    }
    if (HasStyleSheet()) {
        const QString navigator = HasPrintSheet() ? NavigatorScreenRules(FOptions.Navigator) : QString();
        // The conversion to QString is needed, since two character arrays cannot be joined with a
        // plus.
        FSite.WriteTextFile(FSite.StyleSheetName(), QString(kCssCharset) + kFixedRules + FStyles.GetCSS() + navigator);
    }
}

void THSiteWriter::WriteSingleDocument(TStream& mainFile) const {
    WriteText(mainFile, Head(THPlace::Main));
    THTarget target{FSite, THPlace::Main, kDocumentTop};
    for (const THPage& page : FPages) {
        WriteText(mainFile, page.PageHTML(target));
        // Each page starts where the one before ended: after a first page 461 high, the second
        // starts at 5 + 461 = 466. The top has 64 bits, so a long report does not overflow it.
        target.Top += page.PageHeight();
    }
    WriteText(mainFile, kClosing);
}

void THSiteWriter::WritePageDocuments(TStream& mainFile) const {
    const THNavigatorBar bar(FOptions.Navigator, FSite, static_cast<int>(FPages.size()), BarPlace().Width);
    // A single page has nothing to link to, so it gets no bar and no room is kept for one.
    const THNavigatorBar* shownBar = FPages.size() > 1 ? &bar : nullptr;
    // The first page is the main document itself and gets no file in the folder; the others are
    // written there under their page numbers.
    WriteText(mainFile, PageDocument(FPages.front(), THPlace::Main, shownBar));
    for (const THPage& page : FPages.subspan(1)) {
        FSite.WriteTextFile(FSite.PageFileName(page.Number()), PageDocument(page, THPlace::Folder, shownBar));
    }
}

void THSiteWriter::WriteFrameset(TStream& mainFile) const {
    WriteText(mainFile, Head(THPlace::Main) + Frameset() + kClosing);

    const TBarPlace place = BarPlace();
    const THNavigatorBar bar(FOptions.Navigator, FSite, static_cast<int>(FPages.size()), place.Width);
    int number = 0;
    for (const TNavigatorItem& item : bar.Items()) {
        // One document serves a whole item, so its first page stands for all of them. Files are
        // numbered in item order from 0, and the frameset opens with number 0.
        FSite.WriteTextFile(FSite.NavigatorFileName(number++),
                            Head(THPlace::Folder) + bar.Html(item.First, {place.Left, 0}, place.Width) + kClosing);
    }
    // Unlike separate page documents, page 0 gets a file here too, because the main document holds
    // only the frames. The pages carry no bar, as it has its own frame.
    for (const THPage& page : FPages) {
        FSite.WriteTextFile(FSite.PageFileName(page.Number()), PageDocument(page, THPlace::Folder, nullptr));
    }
}

QString THSiteWriter::Head(THPlace place) const {
    // The title is plain text, so it is escaped before it goes into the markup.
    QString head = Filled(kHeadStart, HtmlEscape(FTitle));
    if (HasStyleSheet()) {
        head += SheetLink(FSite.Link(place, FSite.StyleSheetName()), "all");
    }
    // Linked after the general sheet so that, between rules of equal specificity, those for print
    // win on paper.
    if (HasPrintSheet()) {
        head += SheetLink(FSite.Link(place, FSite.PrintSheetName()), "print");
    }
    return head + "</HEAD>\r\n";
}

QString THSiteWriter::PageDocument(const THPage& page, THPlace place, const THNavigatorBar* bar) const {
    // Dereferences the bar, so it may be called only after the checks for null below.
    const auto barAt = [&](int y) { return bar->Html(page.Number(), {page.LeftMargin(), y}, page.ContentWidth()); };
    QString html = Head(place);
    int top = kDocumentTop;
    if (bar && FOptions.Navigator.AtTop) {
        html += barAt(top);
        // With a bar 20 high, the page starts at 5 + 20 + 15 = 40. If that page is 461 high, a bar
        // at the bottom stands at 40 + 461 + 5 = 506.
        top += NavigatorHeight(FOptions.Navigator) + kGapBelowNavigator;
    }
    html += page.PageHTML({FSite, place, top});
    if (bar && FOptions.Navigator.AtBottom) {
        html += barAt(top + page.PageHeight() + kGapAboveNavigator);
    }
    return html + kClosing;
}

QString THSiteWriter::Frameset() const {
    const THNavigator& navigator = FOptions.Navigator;
    const QString barHeight = CssPixels(NavigatorHeight(navigator));
    const QString barLink = FSite.Link(THPlace::Main, FSite.NavigatorFileName(0));

    // Row heights and frames are matched by position, so each change to one list needs the same
    // change to the other. With both bars the rows are bar height, the remaining space, bar
    // height.
    QString rows = " *";
    QString frames = Frame(FSite.Link(THPlace::Main, FSite.PageFileName(0)), kPageFrame, "yes");
    if (navigator.AtTop) {
        rows.prepend(barHeight + ",");
        frames.prepend(Frame(barLink, "NAVIGATOR_TOP", "no"));
    }
    if (navigator.AtBottom) {
        rows += ", " + barHeight;
        frames += Frame(barLink, "NAVIGATOR_BOTTOM", "no");
    }
    return Filled(u"<frameset rows=\"%1\" framespacing=\"0\" frameborder=\"0\" border=\"0\">\r\n%2</frameset>\r\n",
                  rows, frames);
}

// Finds the left edge and the width that the links are split for. It needs a QGuiApplication with
// a screen, and at least one page, since the results of the searches are dereferenced unchecked.
THSiteWriter::TBarPlace THSiteWriter::BarPlace() const {
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    if (FOptions.Navigator.InFrame && FOptions.Navigator.WideInFrame) {
        return {0, screenWidth - kScrollBarWidth};
    }
    const int left = std::ranges::min_element(FPages, {}, &THPage::LeftMargin)->LeftMargin();
    const int width = std::ranges::max_element(FPages, {}, &THPage::ContentWidth)->ContentWidth();
    // The bar spans the widest page but ends at the screen's edge: with left 30, content 2000 and
    // a screen of 1920, the width is 1890. A negative content width, as of empty pages, counts as
    // 0.
    return {left, std::min(std::max(width, 0), screenWidth - left)};
}

}  // namespace qv
