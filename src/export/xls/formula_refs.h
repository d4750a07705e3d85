// Cell and sheet references of formulas: their "A1" notation, and the table of the sheets that they name.
#pragma once

#include <vector>

#include <QString>

#include "export/xls/biff_record.h"

namespace qv {

/// A workbook that formulas refer to.
struct TQvExtWorkbook {
    QString Name;             ///< Empty for the workbook being written.
    std::vector<int> Sheets;  ///< Its sheet references, as indices for TQvExtRefs::GetSheetRef.
};

/// A sheet that formulas refer to.
struct TQvExtSheet {
    QString Name;
    int Workbook = 0;  ///< Index for TQvExtRefs::GetWorkbook.
    int Position = 0;  ///< Place in that workbook's Sheets.
};

/// The workbooks and sheets named by the formulas of one workbook, each in order of first reference.
class TQvExtRefs {
public:
    /// The index that reference tokens carry for this sheet. Names are compared exactly.
    int AddSheetRef(const QString& workbookName, const QString& sheetName);
    void Clear();

    int GetWorkbookCount() const { return static_cast<int>(FWorkbooks.size()); }
    const TQvExtWorkbook& GetWorkbook(int index) const { return FWorkbooks.at(index); }
    int GetSheetRefCount() const { return static_cast<int>(FSheets.size()); }
    const TQvExtSheet& GetSheetRef(int index) const { return FSheets.at(index); }

private:
    std::vector<TQvExtWorkbook> FWorkbooks;
    std::vector<TQvExtSheet> FSheets;
};

/// Appends the token of a cell or area such as A1, $B$3:C4, Sheet2!A1 or [Other.xls]Data!A1.
void CompileReference(QStringView reference, TQvExtRefs& refs, TBiffBytes& tokens);

}  // namespace qv
