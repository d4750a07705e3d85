// The filter that lets each prepared page draw itself, as for printing, on a page of a PDF document.
#pragma once

#include "export/export.h"
#include "pdf/document.h"

namespace qv {

class TQVExportPDF : public TQvExport {
public:
    explicit TQVExportPDF(TQvReport& report);

    QString GetDefaultExt() const override { return ".pdf"; }
    /// Asks for the options and the file name first.
    void Export(const QString& fileName) override;
    /// Exports without a dialog. The range is as for SetPageRange.
    void ExportTo(const QString& fileName, int fromPage, int toPage, bool showProgress, bool compress, bool openAfter);

protected:
    void BeginExport() override;
    void BeginPage(TQvReport& page) override;
    void EndPage(TQvReport& page) override;
    void EndExport() override;

private:
    void Run(const QString& fileName, bool compress, bool openAfter);

    TPDFDocument FDocument;
};

}  // namespace qv
