// Writes a workbook as a small HTML site: a frameset under the chosen name and, in the folder "<name>_files" beside
// it, a tab strip, one page per sheet and the pictures.
#pragma once

#include <QString>

#include "export/xls/workbook.h"

namespace qv {

class TFileGroup;

class TQvHTMLWriter : public TQvCustomWriter {
public:
    void Save(const TQvXLSWorkbook& workbook, const QString& fileName) override;
};

/// Writes the sheet as a table to "<name>.htm" in the folder, and its pictures beside it, through the group.
void SaveSheetPage(const TQvXLSWorksheet& sheet, TFileGroup& files, const QString& folder, const QString& name);

}  // namespace qv
