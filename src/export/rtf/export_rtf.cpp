/*
 * Collects the report in an RTF document held in memory and writes it to the file at the end.
 * Pictures are added cell by cell, while the text of a page is added in one go by EndPage, as a
 * table or as paragraphs.
 */
#include "export/rtf/export_rtf.h"

#include <QImage>

#include "export/rtf/export_rtf_dialog.h"
#include "export/rtf/rtf_document.h"
#include "export/xls/cell_mapping.h"
#include "model/report.h"
#include "platform/files.h"

namespace qv {

TQVExportRTF::TQVExportRTF(TQvReport& report) : TQvExport(report) {
    FExportTexts = false;
}

// Defined here because the header only declares the types that the two unique_ptr members delete.
TQVExportRTF::~TQVExportRTF() = default;

void TQVExportRTF::Export(const QString& fileName) {
    TDlgQVExportRtf dialog(Options);
    const bool accepted = dialog.ShowModal();
    // Read back even after a cancel, so this filter keeps the choices for its next dialog.
    Options = dialog.Options();
    if (accepted) {
        TQvExport::Export(fileName);
    }
}

void TQVExportRTF::BeginExport() {
    FFile = std::make_unique<TSafeFileStream>(FFileName);
    FDocument = std::make_unique<TRtfDocument>(Options.Scale);
}

void TQVExportRTF::BeginPage(TQvReport& /*page*/) {
    if (FPageNo > 1 && Options.PageBreaks) {
        FDocument->AddPageBreak();
    }
}

void TQVExportRTF::ExportCell(int /*rowIndex*/, TQvReportCell& cell) {
    const TPicture* picture = Options.ExportBitmaps ? cell.SourcePicture() : nullptr;
    if (!picture || picture->Image().isNull()) {
        return;
    }
    // The frame holds what the page shows inside the cell's borders: a picture that keeps its size is cut there, one
    // that keeps its shape is not stretched.
    const QImage drawing = PictureOfCell(cell, /*sourcePicture=*/false).Image();
    if (!drawing.isNull()) {
        const TRect content = cell.GetCellContentRect();
        // The content rectangle names its last pixel, the frame the one after it: 10 to 19 becomes
        // 10 to 20.
        const TRect frame{content.Left, content.Top, content.Right + 1, content.Bottom + 1};
        FDocument->AddPicture(frame.Moved(0, -cell.Line->Report->MarginPx.Top), drawing);
    }
}

void TQVExportRTF::EndPage(TQvReport& page) {
    if (Options.ConvertToTable) {
        FDocument->AddTable(ShownRows(page));
    } else {
        FDocument->AddParagraphs(ShownRows(page));
    }
}

void TQVExportRTF::EndExport() {
    // Moving both into locals frees them on every way out. After a failure either may be null, so
    // neither is touched.
    const auto file = std::move(FFile);
    const auto document = std::move(FDocument);
    if (!HasFailed()) {
        document->SaveToStream(*file);
        file->Commit();
    }
}

}  // namespace qv
