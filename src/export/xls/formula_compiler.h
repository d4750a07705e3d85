// Turns formula texts into the token arrays of BIFF8 FORMULA records. One compiler serves one workbook: it owns the
// table of the sheets that the formulas compiled so far refer to.
#pragma once

#include <QStringView>

#include "export/xls/biff_record.h"
#include "export/xls/formula_refs.h"

namespace qv {

class TQvExcelFormulaCompiler {
public:
    /// The tokens in reverse Polish order; raises EError for a malformed formula. ";" separates arguments, a sign
    /// binds tighter than "^", and operators of equal priority group from the left.
    TBiffBytes CompileFormula(QStringView formula);

    const TQvExtRefs& References() const { return FReferences; }
    /// Forgets the references, for the next workbook.
    void Clear() { FReferences.Clear(); }

private:
    TQvExtRefs FReferences;
};

}  // namespace qv
