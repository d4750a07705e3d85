#include "export/image/export_image.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include "export/sample_pages.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

class ImageExport : public testing::Test {
protected:
    ImageExport() {
        const auto page = MakePage({{100, 100}});
        page->GetCell(0, 0)->FillColor = kColorRed;
        page->Header.Visible = page->Header.SeparatorLine = true;
        AddPrepared(Report, *page);
    }

    QStringList Files() const { return QDir(Folder.Path()).entryList(QDir::Files); }
    QString Identify(const QString& name, const char* format) const {
        return RunTool("identify", {"-format", format, Folder.File(name)});
    }

    TTempFolder Folder;
    TQvReport Report;
};

TEST_F(ImageExport, FilesAreNumberedByPositionAndScaled) {
    AddSamplePages(Report, 6, {{100}});
    TQVExportJpeg filter(Report);
    filter.SetPageRange(5, 7);
    ExportWithDialog(filter, Folder.File("rep.jpeg"), [](QWidget& dialog) {
        TypeInto(dialog, "edScaleX", "2");
        TypeInto(dialog, "edScaleY", "2");
    });
    EXPECT_EQ(Files(), QStringList({"rep1.jpeg", "rep2.jpeg", "rep3.jpeg"}));
    EXPECT_EQ(Identify("rep3.jpeg", "%w %h %Q %[interlace] %[colorspace]"), "1588 2246 100 JPEG sRGB");
}

TEST_F(ImageExport, JpegOptionsReachTheFile) {
    TQVExportJpeg filter(Report);
    ExportWithDialog(filter, Folder.File("rep"), [](QWidget& dialog) {
        Click(dialog, {"chkGrayscale", "chkProgressiveEncoding"});
        TypeInto(dialog, "edQuality", "60");
        dialog.findChild<QComboBox*>()->setCurrentText("4 bit");
    });
    EXPECT_EQ(Identify("rep1", "%Q %[interlace] %[colorspace]"), "60 None Gray");
}

TEST_F(ImageExport, BitmapsHaveTheChosenDepth) {
    constexpr int kBitCountPosition = 28;
    const struct {
        const char* Format;
        bool Monochrome;
        int Bits;
    } cases[] = {{"Device", false, 24}, {"1 bit", false, 1},   {"4 bit", false, 4}, {"8 bit", false, 8},
                 {"15 bit", false, 16}, {"32 bit", false, 32}, {"24 bit", true, 1}};
    for (const auto& choice : cases) {
        TQVExportBmp filter(Report);
        ExportWithDialog(filter, Folder.File("rep.bmp"), [&](QWidget& dialog) {
            dialog.findChild<QComboBox*>()->setCurrentText(choice.Format);
            if (choice.Monochrome) {
                Click(dialog, {"chkMonochrome"});
            }
        });
        EXPECT_EQ(ReadFile(Folder.File("rep1.bmp"))[kBitCountPosition], choice.Bits) << choice.Format;
        EXPECT_EQ(Identify("rep1.bmp", "%w %[fx:p{5,5}.g > 0.9]"), "794 1") << choice.Format;
    }
}

TEST_F(ImageExport, UnequalScalesDoNotStretchAndNoHeaderIsDrawn) {
    TQVExportBmp filter(Report);
    ExportWithDialog(filter, Folder.File("rep.bmp"), [](QWidget& dialog) { TypeInto(dialog, "edScaleX", "2"); });
    const QImage image(Folder.File("rep1.bmp"));
    const TPoint grid = Report.MarginPx.TopLeft();
    EXPECT_EQ(image.size(), QSize(1588, 1123));
    EXPECT_EQ(image.pixelColor(grid.X + 90, grid.Y + 5), Qt::red);
    EXPECT_EQ(image.pixelColor(grid.X + 110, grid.Y + 3), Qt::white);
    EXPECT_EQ(image.pixelColor(grid.X + 300, grid.Y - 1), Qt::white);
}

TEST_F(ImageExport, NothingIsWrittenOnCancelOrError) {
    TQVExportJpeg filter(Report);
    for (const auto& typed : {std::pair("edScaleX", "x"), {"edScaleY", "0"}, {"edQuality", ""}}) {
        const auto type = [&](QWidget& dialog) { TypeInto(dialog, typed.first, typed.second); };
        EXPECT_THROW(ExportWithDialog(filter, Folder.File("rep.jpeg"), type), EError) << typed.first;
    }
    EXPECT_THROW(ExportWithDialog(filter, Folder.File("missing/rep.jpeg")), EStreamError);

    const TScriptedPrompts cancelling;
    filter.Export(Folder.File("rep.jpeg"));
    EXPECT_EQ(Files(), QStringList());
}

}  // namespace
}  // namespace qv::test
