// The RTF filter: one document in which each row of the report is a table row or a paragraph with tab stops.
// Fills and borders are not exported.
#pragma once

#include <memory>

#include "export/export.h"
#include "export/export_scale.h"

namespace qv {

class TRtfDocument;
class TSafeFileStream;

struct TRtfExportOptions {
    TExportScale Scale;
    bool PageBreaks = true;      ///< each page of the report starts a page of the document
    bool ExportBitmaps = false;  ///< picture cells become positioned frames
    bool ConvertToTable = true;  ///< otherwise rows are paragraphs
};

class TQVExportRTF : public TQvExport {
public:
    explicit TQVExportRTF(TQvReport& report);
    ~TQVExportRTF() override;

    /// Asks for the options first.
    void Export(const QString& fileName) override;

    TRtfExportOptions Options;

protected:
    void BeginExport() override;
    void BeginPage(TQvReport& page) override;
    void ExportCell(int rowIndex, TQvReportCell& cell) override;
    void EndPage(TQvReport& page) override;
    void EndExport() override;

private:
    std::unique_ptr<TSafeFileStream> FFile;
    std::unique_ptr<TRtfDocument> FDocument;
};

}  // namespace qv
