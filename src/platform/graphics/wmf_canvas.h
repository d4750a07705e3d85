// The canvas backend that records a placeable Windows metafile, the form in which a chart is stored.
//
// The format is poorer than an enhanced metafile: coordinates are whole device pixels of 16 bits, text is in code page
// 936, curves are flattened, clipping is one rectangle and images are opaque.
#pragma once

#include <array>
#include <initializer_list>

#include "platform/graphics/canvas.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/wmf_records.h"
#include "platform/stream.h"

namespace qv {

class TWmfCanvas : public TCanvas {
public:
    /// The size of the picture in pixels.
    TWmfCanvas(int width, int height);

    /// What has been drawn so far.
    TMetafile Metafile() const;

protected:
    void PaintLine(TPoint from, TPoint to) override;
    void PaintFill(const TRect& rect, TColor color) override;
    void PaintInversion(const TRect& rect) override;
    void PaintFigure(const TFigure& figure) override;
    void PaintPath(const TPath& path, TPathPaint paint) override;
    void PaintText(const TTextRun& run) override;
    void PaintImage(const TRect& rect, const QImage& image, TRasterOp op) override;

private:
    /// The one object of a kind that exists at a time, known by the fields of the record that created it.
    struct TSelection {
        QByteArray Fields;
        int Handle = -1;
    };

    /// A record of 16-bit fields followed by `tail`.
    void Record(TWmfRecordType type, std::initializer_list<int> fields, QByteArrayView tail = {});
    void Select(TSelection& selection, TWmfRecordType creation, const QByteArray& fields);
    void SelectPen(const TPen& pen);
    void SelectBrush(const TBrush& brush);
    void SelectFont();
    void ApplyClip();
    void PatternBlit(const TRect& rect, std::uint32_t operation);

    TSize FSize;
    TMemoryStream FRecords;
    std::int32_t FLargestRecord = 0;
    TSelection FPen;
    TSelection FBrush;
    TSelection FFont;
    std::array<bool, 4> FHandleInUse{};  // the three selected objects and a replacement
    std::optional<TRect> FAppliedClip;
};

}  // namespace qv
