/*
 * Runs the dialogs for sub-report cells and report view cells. Each fills its controls from the
 * cell when constructed and writes back in Commit, so a cancelled dialog leaves the cell's
 * settings alone.
 */
#include "designer/dialogs/sub_page_dialogs.h"

#include <QFormLayout>
#include <QLabel>

#include "designer/dialogs/controls.h"
#include "designer/dialogs/sub_page_options.h"
#include "model/cells/sub_report_cell.h"

namespace qv {
namespace {

class TDlgSubReportEd : public TDialogForm {
public:
    explicit TDlgSubReportEd(TQVSubReport& cell) : TDialogForm("子报表设置"), FCell(cell) {
        UseAccessKeys(*this);
        QFormLayout& rows = AddGroup(Body(), "子报表设置");
        rows.addRow("子表名称:", FSubReport);
        rows.addRow(NewNote(kSubReportNote));
        // A name that is no longer among the sub-pages is added to the list, so OK without a
        // change stores the same name again.
        ShowSubPages(*FSubReport, cell, cell.SubReportName);
        setMinimumWidth(340);
    }

private:
    bool Commit() override {
        FCell.SubReportName = TText(FSubReport->currentText());
        return true;
    }

    TQVSubReport& FCell;
    QComboBox* FSubReport = NewChoice("CBSubReport");
};

class TDlgReportViewEd : public TDialogForm {
public:
    explicit TDlgReportViewEd(TQVReportView& cell) : TDialogForm("报表视图设置"), FCell(cell) {
        UseAccessKeys(*this);
        FOptions.Show(cell);
    }

private:
    bool Commit() override {
        FOptions.Apply(FCell);
        return true;
    }

    TQVReportView& FCell;
    // Built as a member initializer, after the base class has made Body() and before the
    // constructor's body calls Show. Show and Apply then carry all of the view's settings.
    TReportViewGroup FOptions{AddGroup(Body(), "来源子报表设置"), NewChoice("CBSubReport"),
                              "源表名称:", "生成报表时根据源表页面自动扩展视图高度"};
};

}  // namespace

bool EditSubReportCell(TQVSubReport& cell) {
    return TDlgSubReportEd(cell).ShowModal();
}

bool EditReportViewCell(TQVReportView& cell) {
    return TDlgReportViewEd(cell).ShowModal();
}

}  // namespace qv
