// A stored vector drawing: an enhanced metafile or a placeable Windows metafile. The value shares its bytes, so it is
// cheap to copy. To make one see metafile_canvas.h and wmf_canvas.h; to draw one, TCanvas::StretchDraw.
#pragma once

#include <QByteArray>
#include <QRect>

namespace qv {

class TMetafile {
public:
    TMetafile() = default;
    /// Takes the bytes of a metafile file, of either kind; no bytes give the empty metafile. Raises EInvalidGraphic
    /// when the header is not that of a metafile.
    explicit TMetafile(QByteArray bytes);

    /// Wraps Windows metafile records that lack the placeable header, as OLE presentations do.
    static TMetafile FromBareWmf(const QByteArray& records, int width, int height);

    bool IsEmpty() const { return FBytes.isEmpty(); }
    bool IsEnhanced() const { return FEnhanced; }
    const QByteArray& Bytes() const { return FBytes; }

    /// The natural size in logical pixels.
    int Width() const { return FSize.width(); }
    int Height() const { return FSize.height(); }
    /// The area that is stretched onto the target, in the device units of the records.
    const QRect& Frame() const { return FFrame; }

private:
    void ReadEnhancedHeader();
    void ReadPlaceableHeader();

    QByteArray FBytes;
    bool FEnhanced = false;
    QSize FSize{0, 0};
    QRect FFrame;
};

}  // namespace qv
