// The settings dialog of the two-dimensional barcode cell. Its controls belong to the dialog.
#pragma once

#include "widgets/dialog_form.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QSpinBox;

namespace qv {

class TQvBarCode2D;

class TQVBarCode2DForm : public TDialogForm {
public:
    TQVBarCode2DForm();

    /// Edits the cell; true when it has taken new settings.
    bool Execute(TQvBarCode2D& cell);

private:
    void AddSymbolGroup();
    void AddCaptionGroup();
    void Load();
    void Store();
    void BuildCaptionExpression();

    TQvBarCode2D* FCell = nullptr;
    QComboBox* FBarType = nullptr;
    QSpinBox* FBarWidth = nullptr;
    QSpinBox* FBarHeight = nullptr;
    QSpinBox* FRows = nullptr;
    QSpinBox* FColumns = nullptr;
    QCheckBox* FRelativeHeight = nullptr;
    QCheckBox* FAutoStretch = nullptr;
    QButtonGroup* FCaptionMode = nullptr;
    QPlainTextEdit* FCaptionExpr = nullptr;
};

}  // namespace qv
