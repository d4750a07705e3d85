// The enhanced-metafile format as its writer and readers (the player, the PDF converter) share it: record codes, field
// values, a walker over the records, and parsers for the records with offsets in them. Nothing here owns bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArrayView>
#include <QString>

#include "platform/graphics/byte_reader.h"
#include "platform/graphics/font.h"

class QImage;

namespace qv {

enum class TEmfRecordType : std::uint32_t {
    Header = 1,
    PolyBezier = 2,
    Polygon = 3,
    Polyline = 4,
    PolyBezierTo = 5,
    PolylineTo = 6,
    PolyPolyline = 7,
    PolyPolygon = 8,
    SetWindowExtEx = 9,
    SetWindowOrgEx = 10,
    SetViewportExtEx = 11,
    SetViewportOrgEx = 12,
    Eof = 14,
    SetPixelV = 15,
    SetMapMode = 17,
    SetBkMode = 18,
    SetPolyFillMode = 19,
    SetRop2 = 20,
    SetStretchBltMode = 21,
    SetTextAlign = 22,
    SetTextColor = 24,
    SetBkColor = 25,
    MoveToEx = 27,
    ExcludeClipRect = 29,
    IntersectClipRect = 30,
    ScaleViewportExtEx = 31,
    ScaleWindowExtEx = 32,
    SaveDC = 33,
    RestoreDC = 34,
    SetWorldTransform = 35,
    ModifyWorldTransform = 36,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrushIndirect = 39,
    DeleteObject = 40,
    AngleArc = 41,
    Ellipse = 42,
    Rectangle = 43,
    RoundRect = 44,
    Arc = 45,
    Chord = 46,
    Pie = 47,
    LineTo = 54,
    ArcTo = 55,
    PolyDraw = 56,
    SetArcDirection = 57,
    BeginPath = 59,
    EndPath = 60,
    CloseFigure = 61,
    FillPath = 62,
    StrokeAndFillPath = 63,
    StrokePath = 64,
    SelectClipPath = 67,
    AbortPath = 68,
    FillRgn = 71,
    ExtSelectClipRgn = 75,
    BitBlt = 76,
    StretchBlt = 77,
    MaskBlt = 78,
    SetDIBitsToDevice = 80,
    StretchDIBits = 81,
    ExtCreateFontIndirectW = 82,
    ExtTextOutA = 83,
    ExtTextOutW = 84,
    PolyBezier16 = 85,
    Polygon16 = 86,
    Polyline16 = 87,
    PolyBezierTo16 = 88,
    PolylineTo16 = 89,
    PolyPolyline16 = 90,
    PolyPolygon16 = 91,
    PolyDraw16 = 92,
    CreateMonoBrush = 93,
    CreateDibPatternBrushPt = 94,
    ExtCreatePen = 95,
    SmallTextOut = 108,
    AlphaBlend = 114,
    TransparentBlt = 116,
};

/// Values of record fields; Windows metafiles use the same ones.
namespace emf {

constexpr std::uint32_t kSignature = 0x464D4520;  // " EMF"
constexpr qsizetype kRecordHeaderSize = 8;

enum TMapMode : std::uint32_t {
    kMapText = 1,
    kMapLoMetric,
    kMapHiMetric,
    kMapLoEnglish,
    kMapHiEnglish,
    kMapTwips,
    kMapIsotropic,
    kMapAnisotropic
};
enum TBackgroundMode : std::uint32_t { kTransparent = 1, kOpaque };
enum TPolyFillMode : std::uint32_t { kAlternate = 1, kWinding };
enum TArcDirection : std::uint32_t { kCounterClockwise = 1, kClockwise };
enum TBrushKind : std::uint32_t { kBrushSolid, kBrushNull, kBrushHatched };
enum TRegionMode : std::uint32_t { kRegionAnd = 1, kRegionOr, kRegionXor, kRegionDiff, kRegionCopy };
enum TTransformMode : std::uint32_t { kIdentity = 1, kLeftMultiply, kRightMultiply, kSetTransform };

/// An object index with this bit names a stock object.
constexpr std::uint32_t kStockObject = 0x80000000;
enum TStockObject : std::uint32_t {
    kWhiteBrush,
    kLightGrayBrush,
    kGrayBrush,
    kDarkGrayBrush,
    kBlackBrush,
    kNullBrush,
    kWhitePen,
    kBlackPen,
    kNullPen,
    kOemFixedFont = 10,
    kAnsiFixedFont,
    kAnsiVarFont,
    kSystemFont
};

constexpr std::uint32_t kPenStyleMask = 0xF;
constexpr std::uint32_t kPenEndMask = 0xF00;
constexpr std::uint32_t kPenEndFlat = 0x200;
constexpr std::uint32_t kPenGeometric = 0x10000;

constexpr std::uint32_t kAlignUpdatePosition = 1;
constexpr std::uint32_t kAlignRight = 2;
constexpr std::uint32_t kAlignCenter = 6;  // also the mask of the horizontal alignment
constexpr std::uint32_t kAlignBottom = 8;
constexpr std::uint32_t kAlignBaseline = 24;  // also the mask of the vertical alignment

constexpr std::uint32_t kOptionOpaque = 0x2;
constexpr std::uint32_t kOptionClipped = 0x4;
constexpr std::uint32_t kOptionGlyphIndex = 0x10;
constexpr std::uint32_t kOptionNoRect = 0x100;
constexpr std::uint32_t kOptionSmallChars = 0x200;
constexpr std::uint32_t kOptionVerticalAdvances = 0x2000;

constexpr std::uint8_t kPointCloseFigure = 1;
constexpr std::uint8_t kPointLineTo = 2;
constexpr std::uint8_t kPointBezierTo = 4;
constexpr std::uint8_t kPointMoveTo = 6;

// Raster operations; those that combine an image with the page are also TRasterOp.
constexpr std::uint32_t kRopBlackness = 0x00000042;
constexpr std::uint32_t kRopNotSrcCopy = 0x00330008;
constexpr std::uint32_t kRopDstInvert = 0x00550009;
constexpr std::uint32_t kRopPatInvert = 0x005A0049;
constexpr std::uint32_t kRopNothing = 0x00AA0029;
constexpr std::uint32_t kRopSrcCopy = 0x00CC0020;
constexpr std::uint32_t kRopPatCopy = 0x00F00021;
constexpr std::uint32_t kRopWhiteness = 0x00FF0062;

/// In the blend function of an AlphaBlend record: the source is premultiplied and carries alpha.
constexpr std::uint32_t kBlendSourceAlpha = 0x01000000;
constexpr int kBlendOpacityShift = 16;

}  // namespace emf

struct TEmfRecord {
    TEmfRecordType Type;
    QByteArrayView Bytes;  ///< the whole record, from which its offsets count

    /// A cursor on the first field after the type and the size.
    TByteReader Fields() const { return TByteReader(Bytes, emf::kRecordHeaderSize); }
};

/// Yields the records in order, the header first. It ends at the end-of-file record, or at a record whose size the
/// bytes cannot hold.
class TEmfWalker {
public:
    explicit TEmfWalker(QByteArrayView metafile) : FRest(metafile) {}

    std::optional<TEmfRecord> Next();

private:
    QByteArrayView FRest;
};

// The parsers raise EInvalidGraphic for a record that does not hold what it announces.

struct TEmfHeader {
    TRect Bounds;  ///< device pixels, inclusive
    TRect Frame;   ///< 0.01 mm
    int HandleCount = 0;
    TSize DevicePixels;
    TSize DeviceMillimeters;
};
TEmfHeader ReadEmfHeader(QByteArrayView metafile);

/// The logical font of an ExtCreateFontIndirectW record, with the cursor just after the object index.
TLogFont ReadEmfLogFont(TByteReader& fields);

/// The rectangles of region data, with the cursor on its header.
std::vector<TRect> ReadEmfRegion(TByteReader& fields);

struct TEmfText {
    TPoint Reference{};
    std::uint32_t Options = 0;
    TRect Rect{};
    QString Text;               ///< glyph indices with emf::kOptionGlyphIndex
    std::vector<int> Advances;  ///< one per unit of Text, or none

    /// Takes single-byte or double-byte text in a font's character set, with its advances per byte (or none).
    void SetAnsiText(QByteArrayView bytes, std::uint8_t charset, const std::vector<int>& byteAdvances);
};
/// ExtTextOutA, ExtTextOutW or SmallTextOut; `charset` is that of the selected font.
TEmfText ReadEmfText(const TEmfRecord& record, std::uint8_t charset);

struct TEmfBlit {
    TRect Bounds{};  ///< device pixels, inclusive
    TPoint DestOrigin{};
    TSize DestSize{};
    TPoint SourceOrigin{};
    TSize SourceSize{};
    bool SourceFromBottom = false;  ///< SourceOrigin counts from the bottom row of a bottom-up bitmap
    /// The raster operation; the blend function of AlphaBlend; the transparent colour of TransparentBlt.
    std::uint32_t Operation = emf::kRopSrcCopy;
    QByteArrayView Info;  ///< empty when the record has no source bitmap
    QByteArrayView Bits;

    /// The part of the bitmap that the record draws; `withAlpha` as for DibToImage.
    QImage SourceImage(bool withAlpha = false) const;
};
/// BitBlt, StretchBlt, MaskBlt, SetDIBitsToDevice, StretchDIBits, AlphaBlend or TransparentBlt.
TEmfBlit ReadEmfBlit(const TEmfRecord& record);

}  // namespace qv
