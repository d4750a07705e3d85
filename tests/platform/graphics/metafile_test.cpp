/*
 * Checks recorded drawings by playing them onto a bitmap and comparing the pixels with the same
 * drawing made directly. SampleEmf and SampleWmf record one form in two formats, Played turns a
 * recording into an image, and CountOf walks the records where a test is about what was stored.
 * One test writes its records by hand to pin down coordinate mapping, and another feeds damaged
 * bytes through the same playback.
 */
#include "platform/graphics/metafile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drawing_fixtures.h"
#include "platform/files.h"
#include "platform/graphics/emf_writer.h"
#include "platform/graphics/graphic_error.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/graphics/picture_drawing.h"
#include "platform/graphics/wmf_canvas.h"
#include "support/test_support.h"

namespace qv {
namespace {

using namespace test;
using Type = TEmfRecordType;

constexpr TRect kSampleRect{0, 0, kSampleSize.Width, kSampleSize.Height};

TMetafile SampleEmf() {
    TMetafileCanvas canvas(kSampleSize.Width, kSampleSize.Height);
    DrawSampleForm(canvas);
    return canvas.Finish();
}

TMetafile SampleWmf() {
    TWmfCanvas canvas(kSampleSize.Width, kSampleSize.Height);
    DrawSampleForm(canvas);
    return canvas.Metafile();
}

// The bitmap runs from 0,0 to the right and bottom edges of the rectangle, so the margin left of
// and above the target is compared too.
QImage Played(const TMetafile& metafile, const TRect& rect) {
    TBitmapCanvas canvas(rect.Right, rect.Bottom);
    canvas.StretchDraw(rect, metafile);
    return canvas.Image();
}

int CountOf(const TMetafile& metafile, Type type) {
    int count = 0;
    TEmfWalker walker(metafile.Bytes());
    while (const std::optional<TEmfRecord> record = walker.Next()) {
        count += record->Type == type ? 1 : 0;
    }
    return count;
}

TEST(Metafile, PlaysBackWhatWasDrawn) {
    TBitmapCanvas direct(kSampleSize.Width, kSampleSize.Height);
    DrawSampleForm(direct);
    for (const TMetafile& metafile : {SampleEmf(), SampleWmf()}) {
        EXPECT_EQ((TSize{metafile.Width(), metafile.Height()}), kSampleSize);
        EXPECT_EQ(DifferingPixels(Played(metafile, kSampleRect), direct.Image()), 0) << metafile.IsEnhanced();
    }
}

// The WMF is recorded into a second metafile at twice its size. Playing that must give the same
// pixels as stretching the WMF straight onto the target.
TEST(Metafile, SurvivesBeingRecordedInsideAnother) {
    const TRect target{30, 20, 30 + 2 * kSampleSize.Width, 20 + 2 * kSampleSize.Height};
    TMetafileCanvas page(target.Right, target.Bottom);
    page.StretchDraw(target, SampleWmf());
    EXPECT_EQ(DifferingPixels(Played(page.Finish(), {0, 0, target.Right, target.Bottom}), Played(SampleWmf(), target)),
              0);
}

TEST(Metafile, KeepsTransparencyCurvesAndManyObjects) {
    const auto draw = [](TCanvas& canvas) {
        for (int i = 0; i < 80; ++i) {
            // Neighbouring columns differ in colour, so each needs another brush: i = 5 gives 35
            // and i = 6 gives 42 % 40 = 2.
            canvas.FillRect({i, 0, i + 1, 20}, MakeColor(i * 7 % 40, 200, 0));
        }
        canvas.DrawImage(2, 2, WithTransparentBackground(QuarteredImage()));
        TPath path;
        path.AddPolygon(std::array<TPoint, 3>{{{30, 2}, {50, 2}, {40, 18}}});
        path.MoveTo({55, 18});
        path.CurveTo({60, 0}, {70, 0}, {75, 18});
        path.Close();
        canvas.DrawPath(path, TPathPaint::StrokeAndFill);
    };
    TBitmapCanvas direct(80, 20);
    TMetafileCanvas recorder(80, 20);
    draw(direct);
    draw(recorder);
    EXPECT_EQ(DifferingPixels(Played(recorder.Finish(), {0, 0, 80, 20}), direct.Image()), 0);
}

TEST(Metafile, RecordsStateOnlyWhenItChanges) {
    TMetafileCanvas canvas(100, 100);
    canvas.SetFont(TFont("Arial", 20));
    // Choosing a font draws nothing, so the recording still counts as blank.
    EXPECT_TRUE(canvas.IsBlank());
    for (int row = 0; row < 50; ++row) {
        const TCanvasStateGuard guard(canvas);
        canvas.SetFont(TFont("宋体", 9));
        canvas.Line(0, row, 100, row);
        canvas.DrawText("合计", {0, row, 100, row + 20}, kTextWordBreak);
    }
    const TMetafile metafile = canvas.Finish();
    EXPECT_EQ(CountOf(metafile, Type::ExtTextOutW), 50);
    // SetFont ran 51 times and the guard restored the state 50 times, yet two selections serve the
    // whole recording.
    EXPECT_EQ(CountOf(metafile, Type::SelectObject), 2);
    EXPECT_EQ(CountOf(metafile, Type::ExtSelectClipRgn), 0);
}

TEST(Metafile, FollowsAFlippedWindowAndRestoresIt) {
    TEmfWriter writer;
    // Without a pen the polygon gets no outline, which could colour pixels beyond its fill.
    writer.Record(Type::SelectObject, {static_cast<std::int32_t>(emf::kStockObject | emf::kNullPen)});
    writer.SelectBrush({kColorRed});
    writer.Record(Type::SaveDC, {});
    writer.Record(Type::SetMapMode, {emf::kMapAnisotropic});
    // Device y becomes (1000 - y) / 100 and device x becomes x / 100. The clip 0,0,500,200
    // therefore covers columns 0 to 4 of rows 8 and 9, which is why row 7 stays empty.
    writer.Record(Type::SetWindowOrgEx, {0, 1000});
    writer.Record(Type::SetWindowExtEx, {1000, -1000});
    writer.Record(Type::SetViewportExtEx, {10, 10});
    writer.Record(Type::IntersectClipRect, {0, 0, 500, 200});
    writer.Record(Type::Polygon, {0, 0, 0, 0, 4, 0, 0, 1000, 0, 1000, 1000, 0, 1000});
    // This record claims 0x7FFFFFFF points and carries none; the records after it must still be
    // played.
    writer.Record(Type::Polygon, {0, 0, 0, 0, 0x7FFFFFFF});
    writer.Record(Type::RestoreDC, {-1});
    // Pixel 9,0 shows only if RestoreDC brought back both the old mapping and the old clip.
    writer.Record(Type::SetPixelV, {9, 0, kColorBlue});

    const QImage image = Played(TMetafile(writer.Finish({10, 10})), {0, 0, 10, 10});
    EXPECT_EQ(RowOf(image, 0), ".........#");
    EXPECT_EQ(RowOf(image, 7), "..........");
    EXPECT_EQ(RowOf(image, 8), "#####.....");
}

TEST(Metafile, IsReadByAnOfficeSuite) {
    const TTempFolder folder;
    WriteFile(folder.File("form.emf"), SampleEmf().Bytes());
    const QByteArray text = RunTool("pdftotext", {ConvertWithOffice(folder.File("form.emf"), "pdf"), "-"});
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("销售发票"));
}

TEST(Metafile, DamagedBytesGiveAnErrorOrAPicture) {
    for (const TMetafile& metafile : {SampleEmf(), SampleWmf()}) {
        ForEachDamagedCopy(metafile.Bytes(), [&](const QByteArray& bytes) {
            try {
                TBitmapCanvas canvas(120, 100);
                canvas.StretchDraw({10, 10, 110, 90}, TMetafile(bytes));
                // The target starts at row 10, so a mark in row 9 would be drawing that left its
                // rectangle.
                EXPECT_EQ(RowOf(canvas.Image(), 9).find('#'), std::string::npos);
                TMetafileCanvas(120, 100).StretchDraw({10, 10, 110, 90}, TMetafile(bytes));
            } catch (const EInvalidGraphic&) {
                // An error is accepted only if the damage lies in the first 101 bytes; damage
                // further on must still give a picture.
                EXPECT_NE(bytes.left(101), metafile.Bytes().left(101));
            }
        });
    }
}

}  // namespace
}  // namespace qv
