// The positioned HTML filter: every frame, text and picture of the grid is an absolutely placed element. The cell hooks
// fill a model of the pages, which is written at the end, when all styles and the number of pages are known.
#pragma once

#include <memory>
#include <vector>

#include "export/export.h"
#include "export/html/html_options.h"
#include "export/html/page.h"
#include "export/html/styles.h"

namespace qv {

class TFileGroup;

class TQvHTML2Export : public TQvExport {
public:
    explicit TQvHTML2Export(TQvReport& report);
    ~TQvHTML2Export() override;

    /// Asks for the options first.
    void Export(const QString& fileName) override;

    THtmlExportOptions Options;

protected:
    void BeginExport() override;
    void BeginPage(TQvReport& page) override;
    void ExportCell(int rowIndex, TQvReportCell& cell) override;
    void ExportText(const TRect& textRect, int x, int top, const TText& text, TQvReportCell& cell) override;
    void EndExport() override;

private:
    TRect FrameBounds(const TQvReportCell& cell, const THStyleFrame& style) const;
    void AddPicture(TQvReportCell& cell);
    void AddFramedText(const TQvReportCell& cell, const QString& text);
    void AddText(const TQvReportCell& cell, const QString& text, TPoint position);
    /// A text that fills the cell's text rectangle, aligned by its style.
    void AddWrappedText(const TQvReportCell& cell, const QString& text, const THStyleText& style);

    /// The main document and the files of its folder, which take their names only when all are written.
    std::unique_ptr<TFileGroup> FFiles;
    THStyleList FStyles;
    std::vector<THPage> FPages;
};

}  // namespace qv
