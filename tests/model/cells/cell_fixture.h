// What the tests of the content kinds share: a cell of a kind in a one-cell table, its record, and its pixels.
#pragma once

#include <QImage>

#include "model/data/cust_data_builder.h"
#include "model/model_fixture.h"
#include "platform/graphics/painter_canvas.h"

namespace qv::test {

class TCellKindTest : public TModelTest {
protected:
    template <class Kind>
    Kind& OnlyCell() {
        Report.NewTable(1, 1);
        return static_cast<Kind&>(*Report.ReplaceCell({0, 0}, Kind::kClass));
    }

    /// The table T with one record, whose blob B holds the bytes; null for none.
    void SetBlob(const QByteArray& bytes) {
        TQvCustDataBuilder& data = *Report.CustomData;
        if (!data.TableExists("T")) {
            data.CreateTable("T");
            data.AddBlobField("T", "B");
            data.OpenTable("T");
            Report.BuildCustomData();
        }
        data.Append("T");
        if (TMemoryStream stream(bytes); !bytes.isEmpty()) {
            data.LoadBlobFromStream("T", "B", stream);
        }
        data.Last("T");
    }
};

/// The cell drawn into the rectangle of a white bitmap of 300 x 200.
inline QImage Drawn(TQvReportCell& cell, const TRect& rect) {
    TBitmapCanvas canvas(300, 200);
    cell.Draw(canvas, rect);
    return canvas.Image();
}

/// The smallest rectangle around the pixels of that colour.
inline TRect AreaOf(const QImage& image, QColor color) {
    TRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color) {
                area = area.United(TRect::FromBounds(x, y, 1, 1));
            }
        }
    }
    return area;
}

inline QImage FilledImage(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

}  // namespace qv::test
