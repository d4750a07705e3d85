// The one-line editor of the active cell's text. Plain text goes into the cell as it is typed; a formula waits until
// it is complete, which is on Enter, on leaving the box, and when the selection changes.
#pragma once

#include "platform/weak_ref.h"
#include "widgets/flat_edit.h"

namespace qv {

class TQvDesignForm;
class TQvReportCell;

class TFormulaBox : public TQvFlatEdit {
public:
    explicit TFormulaBox(TQvDesignForm& form);

    /// Completes the former cell's text first. None empties the box.
    void ShowCell(TQvReportCell* cell);
    /// Writes a waiting formula into its cell; a faulty one is reported.
    void Commit();
    /// Takes the keyboard and appends the text.
    void TypeAtEnd(const QString& text);

private:
    void Edited();
    void Write();

    TQvDesignForm& FForm;
    TWeakRef<TQvReportCell> FCell;
    bool FWaiting = false;
};

}  // namespace qv
