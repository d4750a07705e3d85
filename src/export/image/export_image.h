// The filters that write one picture file per page. The files are numbered by their position in the export: pages 5
// to 7 under "rep.jpeg" become rep1.jpeg to rep3.jpeg. Headers and footers are not drawn.
#pragma once

#include <QByteArray>
#include <QSizeF>

#include "export/export.h"
#include "export/export_scale.h"
#include "export/image/image_options.h"

class QImage;

namespace qv {

class TQVGraphicExport : public TQvExport {
public:
    explicit TQVGraphicExport(TQvReport& report);

    /// Asks for the options first; raises, before any file is written, when one of them is no usable number.
    void Export(const QString& fileName) override;

protected:
    /// True when the user agreed; the options are then stored.
    virtual bool ShowOptions() = 0;
    /// The bytes of the page's file.
    virtual QByteArray WritePage(const QImage& page) const = 0;

    void EndPage(TQvReport& page) override;
    /// A picture enlarged by the scale prints at the page's own size.
    QSizeF DotsPerInch() const;

    TExportScale FScale;
};

class TQVExportJpeg : public TQVGraphicExport {
public:
    using TQVGraphicExport::TQVGraphicExport;

private:
    bool ShowOptions() override;
    QByteArray WritePage(const QImage& page) const override;

    TJpegExportOptions FOptions;
};

class TQVExportBmp : public TQVGraphicExport {
public:
    using TQVGraphicExport::TQVGraphicExport;

private:
    bool ShowOptions() override;
    QByteArray WritePage(const QImage& page) const override;

    TBmpExportOptions FOptions;
};

}  // namespace qv
