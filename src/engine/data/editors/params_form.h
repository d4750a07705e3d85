// Edits the type and the source of each parameter of a query, on a copy that the caller takes after OK.
#pragma once

#include <vector>

#include "engine/data/data_set_object.h"
#include "widgets/dialog_form.h"

class QComboBox;
class QListWidget;
class QRadioButton;

namespace qv {

class TQvComboEdit;

class TQvParamsForm final : public TDialogForm {
public:
    /// There is at least one parameter.
    TQvParamsForm(TDataFamily family, const TText& queryName, std::vector<TSqlParam> params);

    const std::vector<TSqlParam>& Params() const { return FParams; }

private:
    void ConnectControls();
    TSqlParam& Current();
    void ShowParam();
    void SetAssigned(bool assigned);
    void BuildExpression();

    std::vector<TSqlParam> FParams;
    QListWidget* FNames;
    QComboBox* FType;
    QRadioButton* FFromValue;
    QRadioButton* FFromMaster;
    TQvComboEdit* FValue;
};

}  // namespace qv
