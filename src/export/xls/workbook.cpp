/*
 * Owns the sheets and passes the workbook to the writer of the chosen format. Both save methods go
 * through SaveWith, which puts in a blank workbook with the same title when there are no sheets,
 * so the writers can count on a first one and the caller's workbook stays unchanged.
 */
#include "export/xls/workbook.h"

#include "export/xls/excel_writer.h"
#include "export/xls/html_writer.h"

namespace qv {
namespace {

constexpr int kMaxTitleBytes = 66;

void SaveWith(TQvCustomWriter&& writer, const TQvXLSWorkbook& workbook, const QString& fileName) {
    if (workbook.GetSheetCount() > 0) {
        writer.Save(workbook, fileName);
        return;
    }
    TQvXLSWorkbook blank;
    blank.SetTitle(workbook.Title());
    blank.AddSheet();
    writer.Save(blank, fileName);
}

}  // namespace

void TQvXLSWorkbook::SetTitle(const TText& title) {
    FTitle = title.Truncated(kMaxTitleBytes).Trimmed();
}

TQvXLSWorksheet& TQvXLSWorkbook::AddSheet() {
    // The sheet is built before it joins FSheets, so it picks its name among the others only: the
    // first becomes Sheet1.
    return *FSheets.emplace_back(std::make_unique<TQvXLSWorksheet>(*this));
}

int TQvXLSWorkbook::IndexOfSheet(const TText& name) const {
    for (int index = 0; index < GetSheetCount(); ++index) {
        if (FSheets[index]->Name() == name) {
            return index;
        }
    }
    return -1;
}

void TQvXLSWorkbook::SaveAsXLS(const QString& fileName) const {
    SaveWith(TQvExcelWriter(), *this, fileName);
}

void TQvXLSWorkbook::SaveAsHTML(const QString& fileName) const {
    SaveWith(TQvHTMLWriter(), *this, fileName);
}

}  // namespace qv
