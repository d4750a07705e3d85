/*
 * Feeds hand-built metafile records to a PDF page and checks the operators written, the rendered
 * pixels or the extracted text. Helpers make lists of records that are joined with +; Convert
 * plays a list and returns the new operators, and ColoursAt ends the document and samples it. Pen
 * and colour settings last from one Convert to the next on the same page, so some tests draw
 * something first to get them out of the way. One unit is 0.75 points and y runs up from 842, so
 * (40, 40) becomes 30 812.
 */
#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <random>

#include "pdf_fixture.h"
#include "platform/graphics/dib.h"
#include "platform/graphics/emf_writer.h"
#include "platform/graphics/metafile.h"

namespace qv::test {
namespace {

using enum TEmfRecordType;

constexpr std::int32_t Stock(std::uint32_t object) {
    return static_cast<std::int32_t>(emf::kStockObject | object);
}

// Keeps the bits of the float, which the records store in the same 32-bit slots as integers. A
// plain conversion would turn 2.0 into the integer 2.
std::int32_t Real(float value) {
    return std::bit_cast<std::int32_t>(value);
}

struct TRecord {
    TEmfRecordType Type;
    std::vector<std::int32_t> Fields{};
    QByteArray Tail{};
};
using TRecords = std::vector<TRecord>;

TRecords operator+(TRecords first, const TRecords& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Creates the brush under handle 2 and selects it. Pen uses 1 and Font 3, so the three can be in
// use together, and a later Brush takes over the same handle.
TRecords Brush(TColor color) {
    return {{CreateBrushIndirect, {2, emf::kBrushSolid, color, 0}}, {SelectObject, {2}}};
}

TRecords Pen(TPenStyle style, int width, TColor color) {
    return {{CreatePen, {1, static_cast<int>(style), width, 0, color}}, {SelectObject, {1}}};
}

// A negative height is the character height: -20 gives a size of 15 points. The charset is the top
// byte of a field shared by four, hence the shift, and the name fills a fixed 32 UTF-16 units.
TRecords Font(const char* name, int height, std::uint8_t charset = kDefaultCharset, int escapement = 0) {
    const QString padded = QString(name).leftJustified(32, QChar(0));
    return {{ExtCreateFontIndirectW,
             {3, height, 0, escapement, 0, kWeightNormal, charset << 24, 0},
             BytesOf(padded).toByteArray()},
            {SelectObject, {3}}};
}

/// `bytes` are UTF-16 unless the type says otherwise.
TRecord TextAt(TPoint at, QByteArray bytes, const std::vector<int>& advances, int options = 0, TRect rect = {},
               TEmfRecordType type = ExtTextOutW) {
    // The type and size take 8 bytes and the 17 fields 68, so the string starts at 76. It is
    // padded to keep the advances behind it aligned: "x" takes 2 bytes, grows to 4, and its
    // advances start at 80. Their number is also written as the number of characters, so there
    // must be one for each.
    constexpr int kTextOffset = 76;
    bytes.resize(PaddedSize(bytes.size()));
    return {type,
            {0, 0, 0, 0, 1, 0, 0, at.X, at.Y, static_cast<int>(advances.size()), kTextOffset, options, rect.Left,
             rect.Top, rect.Right, rect.Bottom, kTextOffset + static_cast<int>(bytes.size())},
            bytes + BytesOf(advances).toByteArray()};
}

QByteArray Wide(const QString& text) {
    return BytesOf(text).toByteArray();
}

/// A blit from a device context; `extra` are the fields after the source's offsets.
TRecord Blit(TEmfRecordType type, TRect target, std::uint32_t operation, const QImage& image = {}, TPoint source = {},
             const std::vector<std::int32_t>& extra = {}) {
    const TDib dib = image.isNull() ? TDib() : ImageToDib(image);
    // Where the bitmap header starts: 8 bytes of type and size and 23 fixed fields make 100, and
    // each extra field adds 4. The pixels follow the header.
    const int start = 100 + 4 * static_cast<int>(extra.size());
    const int infoSize = static_cast<int>(dib.Info.size());
    TRecord record{type,
                   {0,
                    0,
                    0,
                    0,
                    target.Left,
                    target.Top,
                    target.Width(),
                    target.Height(),
                    static_cast<int>(operation),
                    source.X,
                    source.Y,
                    0,
                    0,
                    0,
                    0,
                    0,
                    0,
                    0,
                    0,
                    start,
                    infoSize,
                    start + infoSize,
                    static_cast<int>(dib.Bits.size())},
                   dib.Info + dib.Bits};
    record.Fields.insert(record.Fields.end(), extra.begin(), extra.end());
    return record;
}

/// Red on the left, green on the right.
QImage TwoColours() {
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(1, 0, Qt::green);
    return image;
}

const TRecords kNoPen = {{SelectObject, {Stock(emf::kNullPen)}}};
const TRecords kBlackPen = {{SelectObject, {Stock(emf::kBlackPen)}}};
// A pattern copy needs no image; it paints with the brush selected at the time it is played.
const TRecords kFillAll = {Blit(BitBlt, {0, 0, 700, 700}, emf::kRopPatCopy)};

class PdfConverter : public TPdfTest {
protected:
    /// The records start with a transparent background and text on its baseline.
    std::string Convert(const TRecords& records) {
        TEmfWriter writer;
        for (const TRecord& record : records) {
            writer.Record(record.Type, {}, BytesOf(record.Fields), record.Tail);
        }
        Page().CanvasFirst = false;
        Page().DrawMetafile(TMetafile(writer.Finish({700, 700})));
        return NewOperators();
    }

    /// Ends the document and names the colours at these pixels: white, black, red, green, blue, or "?".
    std::string ColoursAt(std::initializer_list<QPoint> points) {
        Finish();
        const QImage page = Render();
        const std::map<QRgb, char> names = {
            {0xFFFFFFFF, 'w'}, {0xFF000000, 'k'}, {0xFFFF0000, 'r'}, {0xFF00FF00, 'g'}, {0xFF0000FF, 'b'}};
        std::string colours;
        for (const QPoint point : points) {
            // Only exact colours have a name, so a pixel blended at an edge gives "?". Probes have
            // to lie well inside their areas.
            const auto found = names.find(page.pixel(point));
            colours += found == names.end() ? '?' : found->second;
        }
        return colours;
    }
};

TEST_F(PdfConverter, MapsCoordinates) {
    const TRecords extents = {{SetWindowOrgEx, {10, 0}}, {SetWindowExtEx, {1, 1}}, {SetViewportExtEx, {2, 2}}};
    const TRecords anisotropic = extents + TRecords{{SetMapMode, {emf::kMapAnisotropic}}};
    // Setting the extents counts only in the anisotropic mode, where x is (40 - 10) * 2 = 60
    // units, or 45 points; zero extents and scales are ignored. With the first transform x is 2 *
    // 40 + 8 = 88 units, or 66 points, while the 5, which would shear y, is dropped. Multiplying
    // from the left shifts before scaling: (40 + 8) * 2 = 96 units, or 72 points. RestoreDC -2
    // undoes both saves, so the next one has nothing to restore.
    const std::pair<TRecords, const char*> cases[] = {
        {{}, "30 812 m"},
        {extents, "30 812 m"},
        {anisotropic, "45 782 m"},
        {anisotropic + TRecords{{SetWindowExtEx, {0, 0}}, {ScaleViewportExtEx, {1, 0, 1, 0}}}, "45 782 m"},
        {{{ScaleWindowExtEx, {2, 1, 2, 1}}, {SetViewportOrgEx, {4, 0}}}, "18 827 m"},
        {{{SetWorldTransform, {Real(2), Real(5), 0, Real(1), Real(8), 0}}}, "66 812 m"},
        {{{SetWorldTransform, {Real(2), 0, 0, Real(1), 0, 0}},
          {ModifyWorldTransform, {Real(1), 0, 0, Real(1), Real(8), 0, emf::kLeftMultiply}}},
         "72 812 m"},
        {{{SetWorldTransform, {Real(std::numeric_limits<float>::quiet_NaN()), 0, 0, 0, 0, 0}}}, "30 812 m"},
        {{{SaveDC},
          {SetViewportOrgEx, {4, 0}},
          {SaveDC},
          {SetViewportOrgEx, {8, 0}},
          {RestoreDC, {-2}},
          {RestoreDC, {-1}}},
         "30 812 m"},
    };
    for (const auto& [state, expected] : cases) {
        const std::string operators = Convert(state + TRecords{{MoveToEx, {40, 40}}, {LineTo, {0, 0}}});
        EXPECT_EQ(CountOf(operators, expected), 1) << operators;
    }
}

TEST_F(PdfConverter, PensAreWrittenOnceAndOnlyWhenTheyDraw) {
    const TRecords line = {{MoveToEx, {0, 0}}, {LineTo, {4, 0}}};
    const std::string stroke = "0 842 m|3 842 l|S";
    // The high byte 01 marks a palette index in place of a colour. Width 0 is drawn one unit wide,
    // which is 0.75 points.
    const TRecords dashed = Pen(TPenStyle::Dash, 0, 0x01000003);
    // Selecting an equal pen again writes nothing new, and the dash is reset at the end so that it
    // does not reach later drawing.
    EXPECT_EQ(Convert(dashed + line + dashed + line),
              "0.502 0.502 0 RG|[4 4] 0 d|0.75 w|1 J|" + stroke + '|' + stroke + "|[] 0 d");
    // At width 4 the dashed style is drawn solid. The clear pen in the next check writes neither
    // its colour nor its width.
    EXPECT_EQ(Convert(Pen(TPenStyle::Dash, 4, kColorRed) + line), "1 0 0 RG|3 w|" + stroke);
    EXPECT_EQ(Convert(Pen(TPenStyle::Clear, 4, kColorRed) + line + kBlackPen + line), "0 0 0 RG|0.75 w|" + stroke);
}

TEST_F(PdfConverter, TouchingRulesMergeUnlessSomethingComesBetween) {
    const auto line = [](TPoint from, TPoint to) {
        return TRecords{{MoveToEx, {from.X, from.Y}}, {LineTo, {to.X, to.Y}}};
    };
    const TRecords first = kBlackPen + line({0, 0}, {4, 0});
    const TRecords second = line({8, 0}, {4, 0});
    const TRecords text = {TextAt({}, Wide("x"), {8})};
    Convert(first);

    // 0 to 4 and 8 to 4 join into 0 to 8, or 6 points. The line starting at 12 does not touch them
    // and stays apart, and the repeated first line is already covered.
    EXPECT_EQ(Convert(first + second + line({12, 0}, {16, 0}) + line({4, 0}, {4, 4}) + first),
              "0 842 m|6 842 l|9 842 m|12 842 l|3 839 m|3 842 l|S");
    EXPECT_EQ(CountOf(Convert(first + text + second), " l|"), 1);
    // Text in the default colour does not stop the merge above, but red text does, as do a fill,
    // another pen and a new clip.
    for (const TRecords& between : {kFillAll, TRecords{{SetTextColor, {kColorRed}}} + text, Pen(TPenStyle::Solid, 2, 0),
                                    TRecords{{IntersectClipRect, {0, 0, 9, 9}}}}) {
        EXPECT_EQ(CountOf(Convert(first + between + second), " l|S"), 2);
    }
}

TEST_F(PdfConverter, FiguresAndPaths) {
    // Writes the pen and brush operators beforehand, so that they do not turn up in the cases.
    Convert(kBlackPen + Brush(kColorRed) + TRecords{{Rectangle, {0, 0, 1, 1}}});
    // After the bounds and the count, each integer is a point with y in its upper half: 4 is (4,
    // 0) and 4 << 16 is (0, 4).
    const TRecord triangle{Polygon16, {0, 0, 0, 0, 3, 0, 4, 4 << 16}};
    const std::string outline = "0 842 m|3 842 l|0 839 l|h|";
    // Inside a path the current position adds a move in front, text is left out, and the second
    // FillPath finds the path used up. A rectangle without width draws nothing. Polygons of two
    // points are closed by a line back to the start. In the PolyDraw case the point of type 0 is
    // skipped; the byte array is given its length because that zero would end the string.
    const std::pair<TRecords, std::string> cases[] = {
        {{triangle}, outline + "B*"},
        {{{SelectObject, {Stock(emf::kNullBrush)}}, triangle}, outline + "S"},
        {{{BeginPath}, triangle, TextAt({}, Wide("x"), {8}), {EndPath}, {FillPath}, {FillPath}},
         "0 842 m|" + outline + "f*"},
        {{{SetPolyFillMode, {emf::kWinding}}, {BeginPath}, triangle, {StrokeAndFillPath}}, "0 842 m|" + outline + "B"},
        {{{BeginPath}, triangle, {AbortPath}, {StrokePath}, {Rectangle, {4, 0, 4, 8}}}, ""},
        {{{PolyBezierTo, {0, 0, 0, 0, 3, 4, 0, 8, 0, 8, 4}}, {LineTo, {0, 0}}},
         "0 842 m|3 842 6 842 6 839 c|S|6 839 m|0 842 l|S"},
        {{{PolyPolygon16, {0, 0, 0, 0, 2, 4, 2, 2, 0, 4, 8, 12}}},
         "0 842 m|3 842 l|0 842 l|6 842 m|9 842 l|6 842 l|B*"},
        {{{PolyDraw, {0, 0, 0, 0, 3, 4, 0, 9, 9, 8, 0}, QByteArray("\6\0\3", 3)}}, "0 842 m|3 842 m|6 842 l|3 842 l|S"},
        {{{PolyDraw16, {0, 0, 0, 0, 2, 4, 8}, "\6\6"}}, "2 J|2 j|0 842 m|3 842 m|6 842 l|S"},
    };
    for (const auto& [records, expected] : cases) {
        EXPECT_EQ(Convert(kBlackPen + Brush(kColorRed) + records), expected);
    }
}

TEST_F(PdfConverter, ArcsAreThoseThatTheRecordsDescribe) {
    // The box, then the points that set the start and end of the arc, on the right and at the top.
    // Counterclockwise, the default, it spans the upper right quarter; clockwise it spans the
    // other three.
    const std::vector<std::int32_t> eastToNorth = {0, 0, 200, 200, 200, 100, 100, 0};
    const TRecords clockwise = {{SetArcDirection, {emf::kClockwise}}};
    // These arcs are joined to the current position by a line, so starting at the centre and
    // returning there encloses a slice like that of Pie.
    const auto wedge = [](const TRecord& arc) {
        return TRecords{{MoveToEx, {100, 100}}, {BeginPath}, arc, {LineTo, {100, 100}}, {EndPath}, {FillPath}};
    };
    const std::pair<TRecords, const char*> cases[] = {
        {{{Pie, eastToNorth}}, "rwww"},
        {clockwise + TRecords{{Pie, eastToNorth}}, "wrrr"},
        {{{Chord, eastToNorth}}, "rwww"},
        {wedge({ArcTo, eastToNorth}), "rwww"},
        {clockwise + wedge({ArcTo, eastToNorth}), "wrrr"},
        {wedge({AngleArc, {100, 100, 100, Real(90), Real(90)}}), "wrww"},
        {wedge({AngleArc, {100, 100, 100, 0, Real(-90)}}), "wwwr"},
    };
    for (const auto& [records, quadrants] : cases) {
        Convert(kNoPen + Brush(kColorRed) + records);
        // Upper right, upper left, lower left, lower right. (160, 40) also lies beyond the chord
        // from (200, 100) to (100, 0), so Chord paints it too.
        EXPECT_EQ(ColoursAt({{160, 40}, {40, 40}, {40, 160}, {160, 160}}), quadrants);
    }
}

TEST_F(PdfConverter, ClipsIntersectAndBelongToTheirSavedLevel) {
    // A header of 32 bytes and two rectangles of 16 make 64. They leave the bands from y 0 to 20
    // and 40 to 60.
    const TRecords twoRects = {
        {ExtSelectClipRgn, {64, emf::kRegionAnd, 32, 1, 2, 32, 0, 0, 0, 0, 0, 0, 300, 20, 0, 40, 300, 60}}};
    // Red fills the 100 by 100 square. Green, within a saved level, is cut to the right half and
    // the two bands. After RestoreDC blue reaches only the part of the ellipse above y = 100, and
    // the clip of the text in between must not linger. The empty region with kRegionCopy lifts the
    // clip. FillRgn names brush 2 itself, so it paints blue although the null brush is selected.
    Convert(TRecords{{IntersectClipRect, {0, 0, 100, 100}}, {SaveDC}, {RestoreDC, {-1}}} + Brush(kColorRed) + kFillAll +
            TRecords{{SaveDC}, {IntersectClipRect, {50, 0, 200, 200}}} + twoRects + Brush(0x00FF00) + kFillAll +
            TRecords{{RestoreDC, {-1}},
                     {BeginPath},
                     {Ellipse, {0, 80, 40, 120}},
                     {EndPath},
                     {SelectClipPath, {emf::kRegionAnd}},
                     TextAt({0, 0}, Wide("x"), {8}, emf::kOptionClipped, {0, 0, 2, 2})} +
            Brush(kColorBlue) + kFillAll +
            TRecords{{ExtSelectClipRgn, {0, emf::kRegionCopy}},
                     {SelectObject, {Stock(emf::kNullBrush)}},
                     {FillRgn, {0, 0, 0, 0, 48, 2, 32, 1, 1, 16, 0, 0, 0, 0, 300, 300, 320, 320}}});
    EXPECT_EQ(ColoursAt({{25, 10}, {75, 10}, {75, 30}, {75, 50}, {150, 10}, {20, 90}, {20, 110}, {310, 310}}),
              "rgrgwbwb");
}

TEST_F(PdfConverter, StateIsRightAfterClippedText) {
    const TRecords line = {{MoveToEx, {0, 0}}, {LineTo, {4, 0}}};
    const TRecords setUp =
        Font("Courier New", -20) + Pen(TPenStyle::Dot, 1, kColorBlue) + TRecords{{SetTextColor, {kColorRed}}};
    // The advances add up to 24, which fits a rectangle 100 wide, so no clip is written. The one
    // 20 wide below needs it.
    const TRecord fitting = TextAt({0, 40}, Wide("ab"), {12, 12}, emf::kOptionClipped, {0, 0, 100, 100});
    const TRecord cut = TextAt({0, 40}, Wide("ab"), {12, 12}, emf::kOptionClipped, {0, 0, 20, 100});
    const std::string text = "1 0 0 rg|BT|15 0 0 15 0 812 Tm|/TT1 1 Tf|(ab) Tj|ET|";

    // The clip of 20 by 100 units is 15 by 75 points, with its lower edge at 842 - 75 = 767. Q
    // discards the colour set since q, so the second text has to write it again.
    EXPECT_EQ(Convert(setUp + TRecords{cut} + line + TRecords{fitting}),
              "q|0 767 15 75 re|W|n|" + text + "Q|0 0 1 RG|[1 1] 0 d|0.75 w|1 J|0 842 m|3 842 l|S|" + text + "[] 0 d");
}

TEST_F(PdfConverter, TextIsAlignedAndScaled) {
    const TRecord text = TextAt({100, 40}, Wide("ab"), {12, 12});
    const auto aligned = [](std::uint32_t align) { return TRecords{{SetTextAlign, {static_cast<int>(align)}}}; };
    // The text is 24 wide, so right alignment starts it at 100 - 24 = 76 units, or 57 points. With
    // kAlignUpdatePosition the second text starts where the first ended, at 24 units, or 18
    // points. Height -13 is 9.75 points, rounded to 10. World scaling moves the letters apart
    // without widening them: an advance of 24 units is 18 points, 1.2 times the size of 15.
    const std::pair<TRecords, const char*> cases[] = {
        {aligned(emf::kAlignBaseline | emf::kAlignRight), "15 0 0 15 57 812 Tm"},
        {aligned(emf::kAlignCenter), "15 0 0 15 66 799.505 Tm"},
        {aligned(emf::kAlignBottom), "15 0 0 15 75 816.755 Tm"},
        {aligned(emf::kAlignBaseline | emf::kAlignUpdatePosition) + TRecords{{MoveToEx, {0, 40}}, text},
         "15 0 0 15 18 812 Tm"},
        {Font("Courier New", -20, kDefaultCharset, 900), "0 15 -15 0 74.745 812 Tm"},
        {Font("Courier New", -13), "10 0 0 10 75 812 Tm"},
        {aligned(emf::kAlignBaseline | emf::kAlignRight) +
             TRecords{{SetWorldTransform, {Real(2), 0, 0, Real(1), 0, 0}}},
         "15 0 0 15 114 812 Tm|/TT1 1 Tf|(a) Tj|1.2 0 Td"},
        {{TextAt({}, {}, {}, emf::kOptionOpaque, {0, 0, 4, 4})}, "1 1 1 rg|0 839 3 3 re|f"},
    };
    for (const auto& [state, expected] : cases) {
        const std::string operators = Convert(Font("Courier New", -20) + state + TRecords{text});
        EXPECT_EQ(CountOf(operators, expected), 1) << operators;
    }
}

TEST_F(PdfConverter, AllTextRecordsStaySearchable) {
    // Two double-byte characters and A make five bytes, hence five advances: the ANSI record
    // counts bytes.
    const QByteArray chinese = QByteArray::fromStdString(TText("发票A").Bytes());
    Convert(Font("宋体", -16, kGb2312Charset) +
            TRecords{TextAt({10, 30}, chinese, {8, 8, 8, 8, 8}, 0, {}, ExtTextOutA),
                     TextAt({10, 60}, Wide("e\u0301"), {8, 0}),
                     {SmallTextOut, {10, 90, 2, emf::kOptionNoRect | emf::kOptionSmallChars, 1, 0, 0}, "ok"}});
    Finish();
    EXPECT_EQ(ExtractText(), "发票A é ok");
}

TEST_F(PdfConverter, BlitsHonourSourceDestinationAndTransparency) {
    const TRect target{0, 0, 100, 100};
    QImage mask(2, 1, QImage::Format_Mono);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mask.setPixel(0, 0, 1);
    mask.setPixel(1, 0, 0);
    // CC copies the source where the mask is 1 and AA keeps the page where it is 0, so only the
    // red pixel arrives. Seven extra fields put the image at 128; its 40-byte header and 8 bytes
    // of pixels end at 176, where the mask's 48-byte header starts, and the mask's bits follow at
    // 224.
    TRecord masked = Blit(MaskBlt, {0, 0, 2, 1}, 0xAACC0020, TwoColours(), {}, {0, 0, 0, 176, 48, 224, 4});
    masked.Tail += ImageToDib(mask).Info + ImageToDib(mask).Bits;

    // The pair {2, 1} is the size of the source. A target running from 100 to 0 has a negative
    // width and mirrors the image. TransparentBlt takes the operation field as the colour to leave
    // out, and AlphaBlend as the blending, where 0 makes the image invisible. Blue shows where the
    // page was left alone.
    const std::pair<TRecords, const char*> cases[] = {
        {{Blit(StretchBlt, target, emf::kRopSrcCopy, TwoColours(), {}, {2, 1})}, "rg"},
        {{Blit(StretchBlt, target, emf::kRopSrcCopy, TwoColours(), {1, 0}, {1, 1})}, "gg"},
        {{Blit(StretchBlt, {100, 0, 0, 100}, emf::kRopSrcCopy, TwoColours(), {}, {2, 1})}, "gr"},
        {{Blit(StretchBlt, target, emf::kRopNotSrcCopy, mask, {}, {2, 1})}, "kw"},
        {{Blit(TransparentBlt, target, kColorRed, TwoColours(), {}, {2, 1})}, "bg"},
        {{Blit(AlphaBlend, target, 0, TwoColours(), {}, {2, 1})}, "bb"},
        {{{SetWorldTransform, {Real(50), 0, 0, Real(100), 0, 0}}, masked}, "rb"},
        {{Blit(BitBlt, {0, 0, 50, 100}, emf::kRopBlackness), Blit(BitBlt, {50, 0, 100, 100}, emf::kRopWhiteness)},
         "kw"},
        {Brush(kColorRed) + TRecords{Blit(BitBlt, target, emf::kRopNothing), {SelectObject, {Stock(emf::kNullBrush)}}} +
             kFillAll,
         "bb"},
    };
    for (const auto& [records, colours] : cases) {
        Convert(Brush(kColorBlue) + kFillAll + records);
        EXPECT_EQ(ColoursAt({{10, 50}, {90, 50}}), colours);
    }
}

TEST_F(PdfConverter, MalformedRecordsLeaveNoTrace) {
    TRecord cutImage = Blit(StretchBlt, {0, 0, 9, 9}, emf::kRopSrcCopy, TwoColours(), {}, {2, 1});
    // Takes away the only row of pixels, so the size given in the record reaches past its end.
    cutImage.Tail.chop(8);
    // Counts beyond the data, missing fields and handles that were never created. A bad record is
    // dropped whole: even the opaque rectangle of the text with 1000 characters is not painted.
    EXPECT_EQ(Convert({{Polyline, {0, 0, 0, 0, 0x7FFFFFFF, 1, 1}},
                       {PolyPolyline, {0, 0, 0, 0, 2, 2, 2, 5, 0, 0, 4, 4}},
                       {Ellipse, {0, 0, 9}},
                       {SelectObject, {9999}},
                       {SelectObject, {5}},
                       {ExtTextOutW, {0, 0, 0, 0, 1, 0, 0, 0, 0, 1000, 76, emf::kOptionOpaque, 0, 0, 9, 9, 0}},
                       cutImage}),
              "");
}

TEST_F(PdfConverter, RandomRecordsGiveAValidFile) {
    constexpr std::int32_t kValues[] = {0,  0,   1,  1,   2,        3,        4,          16,
                                        76, 100, -1, -20, Stock(0), Stock(5), 0x7FFFFFFF, 0x7F7FFFFF};
    // A fixed seed repeats the same records in every run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        TRecords records(400);
        for (TRecord& record : records) {
            record.Type = static_cast<TEmfRecordType>(2 + random() % 115);
            record.Fields.resize(random() % 32);
            std::ranges::generate(record.Fields, [&] { return kValues[random() % std::size(kValues)]; });
        }
        // An end record in the middle would stop the playback before the records behind it.
        std::erase_if(records, [](const TRecord& record) { return record.Type == Eof; });
        // The added separator lets a Q at the very end be counted like the others.
        const std::string operators = Convert(records) + '|';
        EXPECT_EQ(CountOf(operators, "q|"), CountOf(operators, "Q|"));
    }
    Finish();
}

}  // namespace
}  // namespace qv::test
