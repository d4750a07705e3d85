/*
 * Renders the elements of a page as absolutely positioned markup. A page owns its elements, tracks
 * their outermost edges as they are added and later joins their markup in the same order. The
 * caller passes a target whose top moves the whole page down, so several pages can be stacked in
 * one document. Rendering a picture also writes its file through the target's site.
 */
#include "export/html/page.h"

#include <algorithm>

#include "export/html/css.h"
#include "export/html/styles.h"

namespace qv {

THFrame::THFrame(const TRect& bounds, int style, QString innerHtml)
    : FBounds(bounds), FStyle(style), FInnerHtml(std::move(innerHtml)) {}

QString THFrame::Render(const THTarget& target) const {
    return Span(target, {});
}

QString THFrame::Span(const THTarget& target, const QString& moreStyle) const {
    return Filled(uR"(<span class = "%1" style = "left: %2px; top: %3px;%4">%5</span>)", THStyleList::ClassName(FStyle),
                  FBounds.Left, target.Top + FBounds.Top, moreStyle, FInnerHtml);
}

QString THText::Render(const THTarget& target) const {
    return Span(target, Filled(u" width: %1px; height: %2px;", FBounds.Width(), FBounds.Height()));
}

THGraphic::THGraphic(const TRect& bounds, int style, QString fileName, QByteArray data)
    : THFrame(bounds, style), FFileName(std::move(fileName)), FData(std::move(data)) {}

QString THGraphic::Render(const THTarget& target) const {
    // The file goes into the site's folder even when the markup is for the main document, so that
    // folder must be made before pages are rendered.
    target.Site.WriteBinaryFile(FFileName, FData);
    return Filled(uR"(<img class = "%1" style = "top: %2; left: %3; z-index: 1;" src = "%4" border = "0">)",
                  THStyleList::ClassName(FStyle), target.Top + FBounds.Top, FBounds.Left,
                  target.Site.Link(target.Place, FFileName));
}

void THPage::AddObject(std::unique_ptr<THFrame> object) {
    // The edges are read before the move below empties the pointer. Both start at 0, so a page
    // without elements has a content width of minus its right margin.
    FRight = std::max(FRight, object->Bounds().Right);
    FBottom = std::max(FBottom, object->Bounds().Bottom);
    FObjects.push_back(std::move(object));
}

void THPage::AddGraphic(const TRect& bounds, int style, THImage image) {
    // The page number keeps names apart in the folder that all pages share: the first JPEG of page
    // 2 is im_2_0.jpg, the next im_2_1.jpg.
    const QString name = Filled(u"im_%1_%2.%3", FNumber, FImageCount++, image.IsJPEG ? "jpg" : "bmp");
    AddObject(std::make_unique<THGraphic>(bounds, style, name, std::move(image.Data)));
}

int THPage::PageHeight() const {
    // An empty page must not pull the next one up over its predecessor.
    return std::max(FBottom - FMargins.Top + 1, 0);
}

QString THPage::PageHTML(THTarget target) const {
    // With a target top of 5 and a top margin of 40, an element at 40 lands at 5 - 40 + 40 = 5.
    // The target is a copy, so the caller's top stays as it was.
    target.Top -= FMargins.Top;
    QString html = "<div class = \"page_break\"></div>\r\n\r\n";
    for (const auto& object : FObjects) {
        html += object->Render(target) + "\r\n";
    }
    return html;
}

}  // namespace qv
