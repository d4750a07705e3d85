// An in-memory spreadsheet that knows nothing of reports. It owns its sheets; writers turn it into files.
#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "export/xls/worksheet.h"

namespace qv {

class TQvXLSWorkbook {
public:
    TQvXLSWorkbook() = default;
    // The sheets refer back to their workbook.
    TQvXLSWorkbook(const TQvXLSWorkbook&) = delete;
    TQvXLSWorkbook& operator=(const TQvXLSWorkbook&) = delete;

    const TText& Title() const { return FTitle; }
    /// Keeps the first 66 bytes, trimmed.
    void SetTitle(const TText& title);

    TQvXLSWorksheet& AddSheet();
    int GetSheetCount() const { return static_cast<int>(FSheets.size()); }
    const TQvXLSWorksheet& GetSheet(int index) const { return *FSheets.at(index); }
    /// The position of the first sheet with exactly this name, or -1.
    int IndexOfSheet(const TText& name) const;
    void ClearSheets() { FSheets.clear(); }

    /// Both write a workbook without sheets as one with an empty sheet, since no reader opens the former.
    void SaveAsXLS(const QString& fileName) const;
    void SaveAsHTML(const QString& fileName) const;

private:
    TText FTitle = "QVReport";
    std::vector<std::unique_ptr<TQvXLSWorksheet>> FSheets;
};

/// A file format for workbooks.
class TQvCustomWriter {
public:
    virtual ~TQvCustomWriter() = default;
    /// The workbook has at least one sheet.
    virtual void Save(const TQvXLSWorkbook& workbook, const QString& fileName) = 0;
};

}  // namespace qv
