// One page of the positioned HTML export: the elements that it owns, in drawing order. Lengths are scaled pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QString>

#include "export/html/site.h"
#include "platform/geometry.h"

namespace qv {

/// The document that elements are rendered for.
struct THTarget {
    const THSite& Site;
    THPlace Place;
    std::int64_t Top;  ///< added to the position of every element
};

/// A cell's frame, and the base of the other elements. Its size comes from its class.
class THFrame {
public:
    /// `innerHtml` is markup: a frame with it is a framed text.
    THFrame(const TRect& bounds, int style, QString innerHtml = {});
    virtual ~THFrame() = default;

    const TRect& Bounds() const { return FBounds; }
    virtual QString Render(const THTarget& target) const;

protected:
    QString Span(const THTarget& target, const QString& moreStyle) const;

    TRect FBounds;
    int FStyle;

private:
    QString FInnerHtml;
};

/// A text over a frame; it states its own size.
class THText : public THFrame {
public:
    using THFrame::THFrame;

    QString Render(const THTarget& target) const override;
};

/// The bytes of an image file.
struct THImage {
    QByteArray Data;
    bool IsJPEG = false;
};

class THGraphic : public THFrame {
public:
    THGraphic(const TRect& bounds, int style, QString fileName, QByteArray data);

    /// Also writes the picture's file.
    QString Render(const THTarget& target) const override;

private:
    QString FFileName;
    QByteArray FData;
};

class THPage {
public:
    /// `number` is the position in the export, from 0.
    THPage(int number, const TRect& margins) : FNumber(number), FMargins(margins) {}

    void AddObject(std::unique_ptr<THFrame> object);
    void AddGraphic(const TRect& bounds, int style, THImage image);

    int Number() const { return FNumber; }
    int LeftMargin() const { return FMargins.Left; }
    /// The right edge of the elements, less the right margin.
    int ContentWidth() const { return FRight - FMargins.Right; }
    /// From the top margin to the lowest element.
    int PageHeight() const;
    /// The elements, with the top margin of the page at the target's top.
    QString PageHTML(THTarget target) const;

private:
    int FNumber;
    TRect FMargins;
    int FRight = 0;
    int FBottom = 0;
    int FImageCount = 0;
    std::vector<std::unique_ptr<THFrame>> FObjects;
};

}  // namespace qv
