/*
 * Lets the user select cells on a copy of a page in a modal dialog and returns the pick as text.
 * ShowCopyOf fills the grid, the grid reports each selection through OnSelectChange to
 * ShowSelection, and that writes the place into FEd1. Execute reads FEd1 once the dialog closes,
 * so this read-only edit is where the result is kept.
 */
#include "designer/dialogs/styles/range_picker.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStatusBar>

#include "designer/dialogs/controls.h"
#include "model/grid/report_ctrl.h"
#include "model/report.h"

namespace qv {
namespace {

/// A grid in which cells can be selected, but neither sized nor edited.
class TSelectOnlyGrid : public TQvReportCtrl {
public:
    TSelectOnlyGrid() {
        GridReset = false;
        AutoStretch = true;
    }

protected:
    void DblClick(const QMouseEvent& /*event*/) override {}
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): Enter must reach the dialog, not open the in-place editor
    void keyPressEvent(QKeyEvent* event) override { QWidget::keyPressEvent(event); }
};

// Turns indexes from 0 into a place counted from 1: row 0, column 2 gives "1:3".
QString PlaceText(int row, int column) {
    return QString("%1:%2").arg(row + 1).arg(column + 1);
}

class TQVEdSelectForm : public TDialogForm {
public:
    TQVEdSelectForm(TQvReport& page, TRangeMode mode, const QString& hint)
        : TDialogForm(hint.isEmpty() ? "选择单元格" : "请选择:" + hint), FMode(mode) {
        AddResultRow(hint);
        auto* scroller = new QScrollArea;
        scroller->setBackgroundRole(QPalette::Dark);
        scroller->setWidget(FReportCtrl);
        Body().addWidget(scroller, 1);
        AddStatusBar(page.PageName.Wide(), hint);
        ShowCopyOf(page);
        // Set after ShowCopyOf, so filling the grid can't count as a pick by the user.
        FReportCtrl->OnSelectChange = [this](const TQvCellList& cells) { ShowSelection(cells); };
        resize(860, 560);
        setWindowState(Qt::WindowMaximized);
    }
    // The grid is a child widget, which Qt deletes only after this class's own members are gone.
    // The handler captures `this`, so it is removed first.
    ~TQVEdSelectForm() override { FReportCtrl->OnSelectChange = nullptr; }

    QString Execute() { return ShowModal() ? FEd1->text() : QString(); }

private:
    // Answers false while nothing is picked, because callers of PickRange take an empty string for
    // a cancelled dialog.
    bool Commit() override {
        if (FEd1->text().isEmpty()) {
            ShowInfo("请在单元格上单击或拖动进行选取!");
            return false;
        }
        return true;
    }

    void AddResultRow(const QString& hint) {
        FEd1->setReadOnly(true);
        QBoxLayout& row = AddCrossBox(Body());
        row.addWidget(NewNamed<QLabel>("LabHint", "选择" + hint + ":"));
        row.addWidget(FEd1);
        row.addStretch(1);
        row.addWidget(new QLabel("注:本界面仅用于选择，在这里所作的修改将不会保存。"));
    }

    void AddStatusBar(const QString& pageName, const QString& hint) {
        auto* bar = new QStatusBar;
        bar->setSizeGripEnabled(false);
        for (QLabel* panel : {new QLabel("报表名称:" + pageName), new QLabel("选择对象:" + hint), FAreaPanel,
                              new QLabel("在单元格上点击或拖动选择单元格")}) {
            // QLabel guesses the format by default, so a page name that holds tags would be drawn
            // as rich text.
            panel->setTextFormat(Qt::PlainText);
            bar->addWidget(panel, 1);
        }
        Body().addWidget(bar);
    }

    void ShowCopyOf(TQvReport& page) {
        TQvReport& copy = FReportCtrl->Report();
        copy.AssignReport(page, false);
        copy.SetState(kStateDesigning);
        // Hidden rows are shown so that they can be picked too. The flag changes on the copy, and
        // the layout below must follow it.
        for (const auto& row : copy.Rows) {
            row->SetFlag(kRowVisible, true);
        }
        FReportCtrl->RelayoutGrid();
        // The scroll area doesn't resize its widget by default, so the grid has to take its full
        // size itself.
        FReportCtrl->AdjustSize();
    }

    // An empty selection keeps the last pick. In Area mode, a range from row 1, column 0 to row 3,
    // column 2 gives "2:1,4:3".
    void ShowSelection(const TQvCellList& cells) {
        if (cells.empty()) {
            return;
        }
        const TRect range = FReportCtrl->GetSelectionRange();
        FEd1->setText(FMode == TRangeMode::Area
                          ? PlaceText(range.Top, range.Left) + ',' + PlaceText(range.Bottom, range.Right)
                          : PlaceText(cells.front()->Line->Index, cells.front()->ColIndex));
        FAreaPanel->setText("选择区域:" + FEd1->text());
    }

    TRangeMode FMode;
    TQvReportCtrl* FReportCtrl = NewNamed<TSelectOnlyGrid>("FReportCtrl");
    QLineEdit* FEd1 = NewNamed<QLineEdit>("Ed1");
    QLabel* FAreaPanel = new QLabel;
};

}  // namespace

QString PickRange(TQvReport& page, TRangeMode mode, const QString& hint) {
    return TQVEdSelectForm(page, mode, hint).Execute();
}

}  // namespace qv
