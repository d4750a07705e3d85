// The options dialogs of the JPEG and BMP exports. Reading them back raises EConvertError for a text that is no number.
#pragma once

#include "export/image/image_options.h"
#include "export/scale_dialog.h"

class QComboBox;

namespace qv {

/// What both have: the scale and the pixel format.
class TImageOptionsDialog : public TScaleOptionsDialog {
public:
    TExportScale ChosenScale() const { return Scale(RequiredScale); }

protected:
    TImageOptionsDialog(const QString& caption, TExportScale scale, TPixelFormat format);

    TPixelFormat PixelFormat() const;

private:
    QComboBox* FPixelFormat;
};

class TQVExportJPEGForm : public TImageOptionsDialog {
public:
    TQVExportJPEGForm(TExportScale scale, const TJpegExportOptions& options);

    TJpegExportOptions Options() const;

private:
    QLineEdit* FQuality;
    QCheckBox* FGrayscale;
    QCheckBox* FProgressive;
};

class TQVExportBmpForm : public TImageOptionsDialog {
public:
    TQVExportBmpForm(TExportScale scale, const TBmpExportOptions& options);

    TBmpExportOptions Options() const;

private:
    QCheckBox* FMonochrome;
};

}  // namespace qv
