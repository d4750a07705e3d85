/*
 * Edits the parameters of a query in FParams, the form's own copy. The list of names picks a
 * parameter, Current() finds it by that name, and ShowParam fills the other controls from it. In
 * the other direction the handlers set up in ConnectControls write each change into the copy at
 * once, so there is nothing left to gather on OK.
 */
#include "engine/data/editors/params_form.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QListWidget>
#include <QRadioButton>

#include "engine/data/editors/form_parts.h"
#include "engine/data/param_types.h"
#include "model/designer_link.h"
#include "widgets/flat_edit.h"

namespace qv {
namespace {

struct TParamTexts {
    const char* Type;
    const char* FromValue;
    const char* FromMaster;
};

constexpr TParamTexts kBDETexts{"数据类型&D", "参数值&V:", "从主表数据集获取此参数值"};
constexpr TParamTexts kADOTexts{"数据类型&D:", "值&V:", "从主表获取此参数值"};

}  // namespace

TQvParamsForm::TQvParamsForm(TDataFamily family, const TText& queryName, std::vector<TSqlParam> params)
    : TDialogForm("参数设置-" + queryName.Wide()),
      FParams(std::move(params)),
      FNames(NewNamed<QListWidget>("ParamsLB")),
      FType(NewTypeBox(kParamTypeCount)),
      FValue(NewNamed<TQvComboEdit>("ValueE")) {
    const TParamTexts& texts = family == TDataFamily::BDE ? kBDETexts : kADOTexts;
    FFromValue = NewNamed<QRadioButton>("ValueRB", texts.FromValue);
    FFromMaster = NewNamed<QRadioButton>("AssignRB", texts.FromMaster);
    QFormLayout& rows = AddGroup(Body(), "参数");
    rows.addRow("名称&N", FNames);
    rows.addRow(texts.Type, FType);
    rows.addRow(FFromValue, FValue);
    rows.addRow(FFromMaster);
    UseKeyedButtons(*this);

    for (const TSqlParam& param : FParams) {
        // A name can occur several times in a query. Only the entry that FindParam returns for it
        // gets a row, so ID, Day, ID gives two rows, and Current() reaches the same entry.
        if (FindParam(FParams, param.Name) == &param) {
            FNames->addItem(param.Name.Wide());
        }
    }
    FNames->setCurrentRow(0);
    ShowParam();
    // Connected last, so that filling the controls above writes nothing back. Current() needs a
    // current row, which is set by now.
    ConnectControls();
}

void TQvParamsForm::ConnectControls() {
    connect(FNames, &QListWidget::currentRowChanged, this, [this] { ShowParam(); });
    connect(FType, &QComboBox::currentIndexChanged, this, [this](int row) {
        // ShowParam sets -1 for a type that has no row in the table; passing that over keeps the
        // parameter's type.
        if (row >= 0) {
            Current().DataType = kParamTypes[row].Kind;
        }
    });
    // The two radio buttons exclude each other, so the signal of one tells of both choices.
    connect(FFromValue, &QRadioButton::toggled, this, [this](bool checked) { SetAssigned(checked); });
    FValue->OnChange = [this] { Current().Expression = TText(FValue->text()); };
    FValue->OnButtonClick = [this] { BuildExpression(); };
}

TSqlParam& TQvParamsForm::Current() {
    return FParams[FindParam(FParams, TText(FNames->currentItem()->text())) - FParams.data()];
}

void TQvParamsForm::ShowParam() {
    const TSqlParam& param = Current();
    const int row = ParamTypeIndex(param.DataType);
    FType->setCurrentIndex(row < kParamTypeCount ? row : -1);
    (param.Assigned ? FFromValue : FFromMaster)->setChecked(true);
    FValue->setText(param.Expression.Wide());
    FValue->setEnabled(param.Assigned);
}

void TQvParamsForm::SetAssigned(bool assigned) {
    // ShowParam sets the radio buttons too, and their signal comes back here. The comparison ends
    // that circle, and it keeps the expression when the user merely moves to another parameter.
    if (TSqlParam& param = Current(); param.Assigned != assigned) {
        // A real change of source keeps the name and the type but empties the expression.
        param = {param.Name, param.DataType, assigned, {}};
        ShowParam();
    }
}

void TQvParamsForm::BuildExpression() {
    TQvDesigner* designer = CurrentDesigner();
    // Without a designer, or with an empty result, the present text stays.
    if (const TText expression = designer ? designer->EditExpression() : TText(); !expression.IsEmpty()) {
        FValue->setText(expression.Wide());
    }
}

}  // namespace qv
