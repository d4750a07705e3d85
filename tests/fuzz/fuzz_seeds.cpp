/*
 * Builds the valid inputs from which fuzzing starts, mostly by letting the program's own writers
 * produce them, so that they follow the formats as these change. Templates and documents come from
 * the sample reports, and pictures from one small image or one set of drawing calls. Some seeds
 * feed others: the JSON text is also the content of the compressed frame, and the expressions
 * serve both in their written form and as postfix.
 */
#include "fuzz_seeds.h"

#include <functional>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include "model/cells/format_manager.h"
#include "model/object_registry.h"
#include "model/script_binding.h"
#include "platform/compound_file.h"
#include "platform/graphics/dib.h"
#include "platform/graphics/jpeg.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/wmf_canvas.h"
#include "sample.h"

namespace qv::fuzz {
namespace {

// T and its field N belong to the table in JsonSeeds, which the expression targets load before
// they evaluate; renaming them there would leave the last expression without its data.
const TStringList kExpressions = {
    "2*-3 + INT(2.5) mod 2 >= ROUND(FRAC(1,5)) or not (a <> [b c])",
    "IF(Len('中''文') = 5, COPY('abc', 1, 2), STR(a[1]))",
    "GetCMoney(1234.56) + NumToCnText(-12, 4) + SubStr('abc', 2, 1)",
    "FormatDate('yyyy年mm月', STRTODATE('2024-01-02')) + FormatFloat(',0.00;(0);零', 1e3)",
    "MonthDiff(STRTODATE('2023-12-01'), STRTODATE('2024-01-01')) + RoundTo(1.25, 1)",
    "sumAllIf(T, T.N > 1, T.N) + avg(T, T.N) + lineno(T) + Cell_1_1.Left + 页码#",
};

QByteArray BytesOf(const TText& text) {
    return QByteArray::fromStdString(text.Bytes());
}

// Each sample gets a report and a stream of its own, so the result has one seed per sample and
// nothing carries over between them.
QByteArrayList FromSamples(const std::function<void(TQvReport&, TStream&)>& write) {
    QByteArrayList seeds;
    for (const samples::TSample& sample : samples::Samples()) {
        TQvReport report;
        samples::BuildSample(sample, report);
        TMemoryStream stream;
        write(report, stream);
        seeds.append(stream.Bytes());
    }
    return seeds;
}

QByteArray TemplateOf(TQvReport& report) {
    TMemoryStream stream;
    report.WriteToStream(stream, true);
    return stream.Bytes();
}

QByteArrayList OneTemplatePerCellKind() {
    QByteArrayList seeds;
    for (const TQVFormatItem& kind : FormatManager().Items()) {
        TQvReport report;
        report.NewTable(1, 1);
        // The cell of the new table is replaced by one of the wanted class before it gets its
        // text, as the text would go with the old cell.
        report.ReplaceCell({0, 0}, *kind.CellClass)->SetText("1234");
        seeds.append(TemplateOf(report));
    }
    return seeds;
}

// Data objects stay out: a mutated one could connect anywhere or create a database file.
QByteArray TemplateOfDialogControls() {
    TQvReport report;
    TQvPage& dialog = report.AddPage(std::make_unique<TQvPage>());
    dialog.PageType = TQvPageType::ptDialog;
    for (const TQvAddInObjectInfo& object : AddInObjects()) {
        // The choice goes by the end of the class name, so a new control is included only if its
        // class is named that way.
        if (QByteArrayView(object.Class->Name).endsWith("Control")) {
            dialog.AddObject(object.Class->Create());
        }
    }
    return TemplateOf(report);
}

// The clip rectangle comes after the first fill, so it limits only what follows. The two images
// take different paths: one has an alpha channel and the other a single bit per pixel.
void DrawSomeOfEverything(TCanvas& canvas) {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(255, 0, 0, 128));
    canvas.FillRect({0, 0, 20, 20}, kColorBlue);
    canvas.IntersectClipRect({2, 2, 90, 90});
    canvas.Pen.Style = TPenStyle::Dash;
    canvas.Line(0, 0, 50, 70);
    canvas.Pie({10, 10, 60, 60}, {60, 35}, {35, 10});
    canvas.Polygon(std::array<TPoint, 3>{{{1, 1}, {40, 5}, {9, 30}}});
    canvas.TextOut(5, 5, TText("中文 text"));
    canvas.DrawImage({50, 50, 80, 70}, image);
    canvas.DrawImage({20, 50, 40, 70}, image.convertToFormat(QImage::Format_Mono));
}

/// Small and odd-sized, with a few colours and a half-transparent corner.
QImage SmallImage() {
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(Qt::white);
    for (int x = 0; x < image.width(); ++x) {
        // The row wraps at 5, so the red pixels run down from the left and start again at the top
        // for x = 5. The next line then paints over the one that falls on the last row, at x = 4.
        // With a width of 7, bitmap rows need padding: 7 bytes become 8 at 8 bits per pixel.
        image.setPixelColor(x, x % image.height(), QColor(Qt::red));
        image.setPixelColor(x, image.height() - 1, QColor(0, 0, 255, 128));
    }
    return image;
}

/// The placeable header is 22 bytes; embedded objects keep the records without it.
constexpr qsizetype kPlaceableHeaderSize = 22;

/// The compound file of an embedded object whose cached picture has that clipboard format.
QByteArray OleStorage(std::int32_t format, const QByteArray& data) {
    TMemoryStream cache;
    // standard format, format, device size, aspect, page index, advise flags, reserved, extent in 0.01 mm, size
    for (const std::int32_t field : {-1, format, 4, 1, -1, 0, 0, 185, 132, static_cast<std::int32_t>(data.size())}) {
        cache.WriteInteger(field);
    }
    cache.WriteBytes(data);
    // The escape \2 ends before the O, as that is no octal digit, so the name starts with the byte
    // 2.
    return MakeCompoundFile({{"Contents", "private"}, {"\2OlePres000", cache.View()}});
}

}  // namespace

QByteArrayList TemplateSeeds() {
    return FromSamples([](TQvReport& report, TStream& stream) { report.WriteToStream(stream, true); }) +
           OneTemplatePerCellKind() + QByteArrayList{TemplateOfDialogControls()};
}

QByteArrayList DocumentSeeds() {
    return FromSamples([](TQvReport& report, TStream& stream) {
        // Small inputs fuzz faster: one page of a few rows.
        constexpr int kRowsKept = 4;
        report.Prepare();
        // Preparing must have given at least one page, or begin() + 1 would lie past the end.
        report.PreparedPages.erase(report.PreparedPages.begin() + 1, report.PreparedPages.end());
        TQvReport page;
        report.PreparedPages.front().LoadInto(page);
        // Rows 0 to 3 stay: of 10 rows, 4 to 9 are deleted. The shortened page must then be stored
        // back, because it is a copy of the prepared one.
        page.DeleteRowRange(kRowsKept, page.RowCount() - 1);
        report.PreparedPages.front().Store(page, false);
        TQVQvrRW(report).SaveToStream(stream);
    });
}

QByteArrayList FrameSeeds() {
    // Behind its size and the two header bytes, qCompress gives the deflate data and then the checksum.
    const QByteArray packed = qCompress(JsonSeeds().first()).mid(6);
    // A gzip header with the flag for a file name. Its time field carries the zlib checksum, while
    // the CRC and length at the end of the frame stay zero. The explicit length 7 is needed
    // because the text starts with zero bytes, at which a plain C string would end.
    const QByteArray header = "\x1F\x8B\x08\x08" + packed.right(4) + QByteArray("\0\0name\0", 7);
    return {header + packed.chopped(4) + QByteArray(8, 0)};
}

QByteArrayList JsonSeeds() {
    // In the raw string, JSON turns a\\,b into a\,b, so the backslash keeps that comma from
    // separating values and the record still has four, one for each title. The second record
    // covers quotes and nulls.
    return {R"({"tables": [{"name": "T", "titles": [
        {"name": "S", "label": "名", "type": "string", "length": "5"}, {"name": "N", "type": "integer", "length": "0"},
        {"name": "F", "type": "float", "length": "0"}, {"name": "D", "type": "datetime", "length": "0"}],
        "records": [{"values": "a\\,b,1,2.5,2024-01-02 03:04:05"}, {"values": "\"中 文\",2,null,null"}]}]})"};
}

QByteArrayList ExpressionSeeds() {
    QByteArrayList seeds;
    for (const TText& expression : kExpressions) {
        seeds.append(BytesOf(expression));
    }
    return seeds;
}

QByteArrayList PostfixSeeds() {
    QByteArrayList seeds;
    for (const TText& expression : kExpressions) {
        seeds.append(BytesOf(ReportParser().InfixToPostfix(expression)));
    }
    return seeds;
}

QByteArrayList ScriptSeeds() {
    // The first script has braces both as a comment and inside a string, which a reader must tell
    // apart; the second nests three kinds of loop and jumps to a label.
    return {"begin\r\n{ note } a[1] := 'x {y}'; // more\r\nif a > 1 then b := 1 else Memo.Add(b);\r\nend",
            "begin for i := 1 to 3 do while i < 2 do repeat i := i + 1 until i > 2; goto 10; 10: exit end"};
}

QByteArrayList RtfSeeds() {
    return {R"({\rtf1\ansi\ansicpg936\uc1{\fonttbl{\f0\fcharset134 \'cb\'ce\'cc\'e5;}{\f1 Arial;}})"
            R"({\colortbl;\red255\green0\blue0;}{\*\generator x;}\pard\qc\li200\fi-100\sl240\tx900\f0\fs24 \'d6\'d0)"
            R"({\b\i\ul\cf1\f1 a\tab b}\u25991?\line\{&[1+1]\}\par{\pntext\'b7\tab}{\*\pn\pnlvlblt}\super x\par})"};
}

QByteArrayList MetafileSeeds() {
    TMetafileCanvas enhanced(100, 100);
    TWmfCanvas windows(100, 100);
    DrawSomeOfEverything(enhanced);
    DrawSomeOfEverything(windows);
    return {enhanced.Finish().Bytes(), windows.Metafile().Bytes()};
}

QByteArrayList BitmapSeeds() {
    QByteArrayList seeds;
    for (const int bitCount : {1, 4, 8, 16, 24, 32}) {
        seeds.append(ImageToBmpFile(SmallImage(), bitCount));
    }
    return seeds;
}

QByteArrayList IconSeeds() {
    QByteArrayList seeds;
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_Indexed8}) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        // The writer is a temporary that is gone at the end of this line, before the buffer is
        // read.
        QImageWriter(&file, "ico").write(SmallImage().convertToFormat(format));
        seeds.append(file.data());
    }
    return seeds;
}

QByteArrayList GifSeeds() {
    // fromHex skips the spaces, which only set the fields apart.
    const QByteArray screen = QByteArray::fromHex("474946383961 0100 0100 80 00 00  000000 ffffff");
    const QByteArray frame = QByteArray::fromHex("21f904 01 0a00 00 00  2c 0000 0000 0100 0100 00  02 02 4401 00");
    // The byte 0B is the length of the name after it, 11 characters. The escape ends there because
    // N is no hex digit.
    const QByteArray loop = "\x21\xFF\x0BNETSCAPE2.0" + QByteArray::fromHex("03 01 0000 00");
    const QByteArray comment = QByteArray::fromHex("21fe 02 6869 00");
    return {screen + frame + ";", screen + loop + comment + frame + frame + ";"};
}

QByteArrayList JpegSeeds() {
    // JPEG works in blocks of 8 by 8 pixels, so 17 by 9 leaves partly filled blocks at the right
    // and bottom edges.
    const QImage image = SmallImage().scaled(17, 9);
    return {EncodeJpeg(image), EncodeJpeg(image, {.Quality = 50, .Grayscale = true}),
            EncodeJpeg(image, {.Progressive = true})};
}

QByteArrayList OleSeeds() {
    // These are the Windows clipboard format numbers, which tell the reader how to take the bytes
    // of the cached picture.
    enum : std::int32_t { kMetafileFormat = 3, kDibFormat = 8, kEnhancedFormat = 14 };
    TMetafileCanvas enhanced(7, 5);
    TWmfCanvas windows(7, 5);
    DrawSomeOfEverything(enhanced);
    DrawSomeOfEverything(windows);
    const TDib dib = ImageToDib(SmallImage(), 8);
    // A bitmap in this form has no file header: the info block comes first and the pixels follow
    // at once.
    return {OleStorage(kMetafileFormat, windows.Metafile().Bytes().mid(kPlaceableHeaderSize)),
            OleStorage(kDibFormat, dib.Info + dib.Bits), OleStorage(kEnhancedFormat, enhanced.Finish().Bytes())};
}

}  // namespace qv::fuzz
