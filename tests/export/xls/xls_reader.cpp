/*
 * Puts a Python prelude in front of the caller's code, which opens the file with xlrd and olefile
 * and cuts the workbook stream into records.
 */
#include "export/xls/xls_reader.h"

#include "support/test_support.h"

namespace qv::test {

QString ReadXls(const QString& path, const QString& code) {
    // The assertions make any call fail if a record exceeds the 8224 bytes that BIFF8 allows or if
    // the last one does not end exactly with the stream. Warnings from xlrd go to stderr, apart
    // from the printed result.
    const QString prelude = R"(
import olefile, sys, xlrd
from struct import unpack_from as unpack
book = xlrd.open_workbook(sys.argv[1], formatting_info=True, logfile=sys.stderr)
sheet = book.sheet_by_index(0)
xf = lambda row, col: book.xf_list[sheet.cell_xf_index(row, col)]
stream = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT).openstream('Workbook').read()
records, position = [], 0
while position < len(stream):
    id, size = unpack('<HH', stream, position)
    assert size <= 8224
    records.append((position, id, stream[position + 4:position + 4 + size]))
    position += 4 + size
assert position == len(stream)
bodies = lambda wanted: [body for _, id, body in records if id == wanted]
)";
    return RunPython(prelude + code, {path});
}

}  // namespace qv::test
