/*
 * Draws each report page into a bitmap and writes it as an image file of its own. The base class
 * asks for the options and draws the pages, while the JPEG and BMP classes supply the dialog and
 * the encoding. The chosen scale sets both the size in pixels and the stated resolution.
 */
#include "export/image/export_image.h"

#include "export/image/export_image_dialogs.h"
#include "model/report.h"
#include "model/report_context.h"
#include "platform/files.h"
#include "platform/graphics/dib.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/rounding.h"

namespace qv {
namespace {

int BitCountOf(TPixelFormat format) {
    return kPixelFormats[static_cast<int>(format)].BitCount;
}

// Formats of 24 bits or more pass unchanged. Others go through a bitmap of fewer bits and back, so
// the encoder receives the reduced colours.
QImage WithColorsOf(TPixelFormat format, const QImage& image) {
    if (BitCountOf(format) >= BitCountOf(TPixelFormat::Bits24)) {
        return image;
    }
    const TDib reduced = ImageToDib(image, BitCountOf(format));
    return DibToImage(reduced.Info, reduced.Bits);
}

}  // namespace

TQVGraphicExport::TQVGraphicExport(TQvReport& report) : TQvExport(report) {
    FExportCells = false;
}

void TQVGraphicExport::Export(const QString& fileName) {
    // If the dialog is cancelled, nothing is exported and the earlier scale and options stay.
    if (ShowOptions()) {
        TQvExport::Export(fileName);
    }
}

// Each page has a picture of its own paper, which need not be the report's.
void TQVGraphicExport::EndPage(TQvReport& page) {
    // Clears them on the page passed in, not on a copy, and before the drawing below.
    page.Header = {};
    page.Footer = {};

    const TRunModeGuard runMode(true);
    const TSize sheet = page.SheetSizePx();
    // A sheet of 794 by 1123 at scale 0.5 gives a picture of 397 by 562. The mapping below lets
    // the page draw in its own unscaled coordinates.
    const TSize size{RoundEven(sheet.Width * FScale.X), RoundEven(sheet.Height * FScale.Y)};
    TBitmapCanvas canvas(size.Width, size.Height);
    canvas.SetIsotropicMapping(sheet, size);
    page.DrawBackground(canvas, false);
    page.DrawGrid(canvas);

    // The page number goes before the extension: page 3 of out.jpg is written to out3.jpg.
    const QString pageFile = WithExtension(FFileName, "") + QString::number(FPageNo) + FileExtension(FFileName);
    WriteFile(pageFile, WritePage(canvas.Image()));
}

// Resolution grows with the pixel count, so the physical size stays the same: scale 2 doubles
// both.
QSizeF TQVGraphicExport::DotsPerInch() const {
    return {kScreenDpi * FScale.X, kScreenDpi * FScale.Y};
}

bool TQVExportJpeg::ShowOptions() {
    TQVExportJPEGForm dialog(FScale, FOptions);
    if (!dialog.ShowModal()) {
        return false;
    }
    FScale = dialog.ChosenScale();
    FOptions = dialog.Options();
    return true;
}

QByteArray TQVExportJpeg::WritePage(const QImage& page) const {
    // A copy, because the resolution follows from the scale and is not among the options kept for
    // the next dialog.
    TJpegOptions encoding = FOptions.Encoding;
    encoding.DotsPerInch = DotsPerInch();
    return EncodeJpeg(WithColorsOf(FOptions.PixelFormat, page), encoding);
}

bool TQVExportBmp::ShowOptions() {
    TQVExportBmpForm dialog(FScale, FOptions);
    if (!dialog.ShowModal()) {
        return false;
    }
    FScale = dialog.ChosenScale();
    FOptions = dialog.Options();
    return true;
}

QByteArray TQVExportBmp::WritePage(const QImage& page) const {
    // Monochrome overrides the chosen pixel format.
    return ImageToBmpFile(page, BitCountOf(FOptions.Monochrome ? TPixelFormat::Bits1 : FOptions.PixelFormat),
                          DotsPerInch());
}

}  // namespace qv
