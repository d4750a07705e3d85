/*
 * Builds the dialog's controls once, fills them from a cell, and writes them back only when the
 * dialog is accepted. Execute sets FCell before anything else, as loading, storing and the
 * expression button all work on it. Until Store runs, edits live in the controls alone, so
 * cancelling leaves the cell as it was.
 */
#include "model/cells/barcode/barcode2d_form.h"

#include <algorithm>

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "model/cells/barcode/barcode2d_cell.h"
#include "model/designer_link.h"

namespace qv {
namespace {

QSpinBox* AddNumber(QFormLayout& rows, const QString& caption, const char* name) {
    auto* number = NewNamed<QSpinBox>(name);
    // A spin box holds values within its range only, so a setting above 10,000 would be loaded as
    // 10,000.
    number->setRange(0, 10'000);
    rows.addRow(caption, number);
    return number;
}

}  // namespace

TQVBarCode2DForm::TQVBarCode2DForm() : TDialogForm("二维条码设置") {
    AddSymbolGroup();
    AddCaptionGroup();
}

void TQVBarCode2DForm::AddSymbolGroup() {
    QFormLayout& rows = AddGroup(Body(), "条码");
    rows.addRow("条码类型", FBarType = NewNamed<QComboBox>("cbxBarType"));
    FBarType->addItems({"PDF417", "Maxicode"});
    FBarWidth = AddNumber(rows, "条宽", "UdBarWidth");
    FBarHeight = AddNumber(rows, "条高", "UdBarHeight");
    FRows = AddNumber(rows, "行数", "UdRows");
    FColumns = AddNumber(rows, "列数", "UdColumns");
    // Qt shows the special text in place of the minimum, so 0 rows or columns reads as automatic.
    FRows->setSpecialValueText("自动");
    FColumns->setSpecialValueText("自动");
    rows.addRow(FRelativeHeight = NewNamed<QCheckBox>("CBRelativeHeight", "自动高度"));
    rows.addRow(FAutoStretch = NewNamed<QCheckBox>("CBAutoStretch", "根据单元格大小自动缩放"));
}

void TQVBarCode2DForm::AddCaptionGroup() {
    QFormLayout& rows = AddGroup(Body(), "标签值");
    // A button group is no widget and no layout adopts it, so it is given the dialog as its
    // parent.
    FCaptionMode = NewNamed<QButtonGroup>("RG1", this);
    auto* modes = new QHBoxLayout;
    int mode = 0;
    for (const char* caption : {"不显示", "条码值", "表达式"}) {
        auto* button = new QRadioButton(caption);
        // The ids 0, 1 and 2 follow the order of TQvCaptionMode; Load and Store cast between the
        // two, so captions and enumerators must stay in step.
        FCaptionMode->addButton(button, mode++);
        modes->addWidget(button);
    }
    rows.addRow(modes);
    rows.addRow("标签表达式:", FCaptionExpr = NewNamed<QPlainTextEdit>("EdExpr"));
    FCaptionExpr->setMaximumHeight(4 * fontMetrics().height());
    // Tab moves on to the next control instead of being typed into the expression.
    FCaptionExpr->setTabChangesFocus(true);
    rows.addRow(QString(), NewPushButton("公式...", [this] { BuildCaptionExpression(); }));
}

bool TQVBarCode2DForm::Execute(TQvBarCode2D& cell) {
    FCell = &cell;
    Load();
    const bool accepted = ShowModal();
    if (accepted) {
        Store();
    }
    return accepted;
}

void TQVBarCode2DForm::Load() {
    const TSymbol2DSettings& settings = FCell->ActiveSymbol().Settings();
    FBarType->setCurrentIndex(FCell->BarType != 0 ? 1 : 0);
    FBarWidth->setValue(settings.BarWidth);
    FBarHeight->setValue(settings.BarHeight);
    FRows->setValue(settings.NumRows);
    FColumns->setValue(settings.NumColumns);
    FRelativeHeight->setChecked(settings.RelativeBarHeight);
    FAutoStretch->setChecked(FCell->AutoStretch);
    // There is no button for a mode beyond Expression, and button() would return null. Such a mode
    // selects Expression, in line with how the cell treats it.
    FCaptionMode->button(static_cast<int>(std::min(FCell->CaptionMode, TQvCaptionMode::Expression)))->setChecked(true);
    FCaptionExpr->setPlainText(FCell->CaptionExpr.Wide());
}

void TQVBarCode2DForm::Store() {
    // Set first, so that ActiveSymbol yields the symbol of the chosen type and the numbers go
    // there. The other symbol keeps its own.
    FCell->BarType = static_cast<std::uint8_t>(FBarType->currentIndex());
    TSymbol2D& symbol = FCell->ActiveSymbol();
    // Columns come before rows here, unlike in the dialog. ECCLevel has no control and is carried
    // over from the symbol.
    symbol.Apply({FBarWidth->value(), FBarHeight->value(), FRelativeHeight->isChecked(), FColumns->value(),
                  FRows->value(), symbol.Settings().ECCLevel});
    FCell->AutoStretch = FAutoStretch->isChecked();
    FCell->CaptionMode = static_cast<TQvCaptionMode>(FCaptionMode->checkedId());
    FCell->CaptionExpr = TText(FCaptionExpr->toPlainText());
}

void TQVBarCode2DForm::BuildCaptionExpression() {
    const TText text(FCaptionExpr->toPlainText());
    // The builder gets the expression without its "=", which is put back below so that Calculate
    // evaluates the caption instead of showing it literally. An empty result leaves the field
    // unchanged.
    const TText built = DesignerLink().BuildExpression(text.Sub(text.StartsWith('=') ? 1 : 0), FCell->GetReport());
    if (!built.IsEmpty()) {
        FCaptionExpr->setPlainText('=' + built.Wide());
    }
}

}  // namespace qv
