/*
 * Builds the option dialogs of the two image exports and turns their controls back into option
 * structs. The shared base adds the scale edits and the pixel format box first, because its
 * constructor runs before those of the derived forms, which then add their own controls. The
 * controls are filled once from the options passed in, and nothing is written back: a caller
 * collects the result through Options() and ChosenScale().
 */
#include "export/image/export_image_dialogs.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

#include "platform/number_format.h"
#include "widgets/float_edit.h"
#include "widgets/up_down.h"

namespace qv {
namespace {

constexpr int kMinQuality = 1;
constexpr int kMaxQuality = 100;
constexpr int kQualityEditWidth = 56;

}  // namespace

TImageOptionsDialog::TImageOptionsDialog(const QString& caption, TExportScale scale, TPixelFormat format)
    : TScaleOptionsDialog(caption, {}), FPixelFormat(NewNamed<QComboBox>("cmbPixelFormat")) {
    AddScaleEdits("edScaleX", "edScaleY", scale);
    // The items follow the order of TPixelFormat, so an index is an enum value: Bits8 is 3 and
    // selects "8 bit". PixelFormat() relies on the same match when it casts the index back.
    for (const TPixelFormatInfo& info : kPixelFormats) {
        FPixelFormat->addItem(info.Name);
    }
    FPixelFormat->setCurrentIndex(static_cast<int>(format));
    AddRow("Label4", "彩色度", {FPixelFormat});
}

TPixelFormat TImageOptionsDialog::PixelFormat() const {
    return static_cast<TPixelFormat>(FPixelFormat->currentIndex());
}

TQVExportJPEGForm::TQVExportJPEGForm(TExportScale scale, const TJpegExportOptions& options)
    : TImageOptionsDialog("报表导出为Jpeg图像", scale, options.PixelFormat) {
    Group().setObjectName("gbJPEG");

    auto* quality = NewNamed<TQVFloatEdit>("edQuality", 0, kMinQuality, kMaxQuality);
    quality->SetValue(options.Encoding.Quality);
    quality->setFixedWidth(kQualityEditWidth);
    AddRow("lblQuality", "图像质量", {quality, NewNamed<TUpDown>("UpDown1", *quality)});
    FQuality = quality;

    FGrayscale = &AddOption("chkGrayscale", "转换为单色图像", options.Encoding.Grayscale);
    FProgressive = &AddOption("chkProgressiveEncoding", "优化", options.Encoding.Progressive);
}

TJpegExportOptions TQVExportJPEGForm::Options() const {
    // A number outside the range is pulled to the nearest bound: 250 becomes 100 and 0 becomes 1.
    return {.Encoding = {.Quality = std::clamp(StrToInt(TText(FQuality->text())), kMinQuality, kMaxQuality),
                         .Grayscale = FGrayscale->isChecked(),
                         .Progressive = FProgressive->isChecked()},
            .PixelFormat = PixelFormat()};
}

TQVExportBmpForm::TQVExportBmpForm(TExportScale scale, const TBmpExportOptions& options)
    : TImageOptionsDialog("报表导出为bmp文件", scale, options.PixelFormat),
      FMonochrome(&AddOption("chkMonochrome", "转换为单色图像", options.Monochrome)) {}

TBmpExportOptions TQVExportBmpForm::Options() const {
    return {.Monochrome = FMonochrome->isChecked(), .PixelFormat = PixelFormat()};
}

}  // namespace qv
