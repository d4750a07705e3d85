// Writes a workbook as an .xls file: a compound file whose stream "Workbook" holds BIFF8 records.
#pragma once

#include <QString>

#include "export/xls/biff_record.h"
#include "export/xls/workbook.h"

namespace qv {

class TQvExcelWriter : public TQvCustomWriter {
public:
    /// Raises, without touching the file, for a malformed formula and for a workbook beyond the format's limits.
    void Save(const TQvXLSWorkbook& workbook, const QString& fileName) override;

    /// The contents of the stream "Workbook".
    static TBiffBytes WriteWorkbook(const TQvXLSWorkbook& workbook);
};

}  // namespace qv
