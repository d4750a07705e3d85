/*
 * Shows the recorded changes of one cell in a grid, with the full old and new text of the selected
 * record below it. Execute loads the log, fills the grid and selects the first row, and from then
 * on ShowRecord follows the selection. The two restore buttons are the way to accept the form:
 * they store the chosen text and close it. Closing it otherwise returns nullopt, and applying a
 * returned text is left to the caller.
 */
#include "designer/dialogs/modify_log_dialog.h"

#include <algorithm>

#include <QBoxLayout>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "designer/dialogs/controls.h"
#include "model/modify_log.h"
#include "model/report.h"

namespace qv {
namespace {

struct TLogColumn {
    const char* Caption;
    int Width;
};

// The order must match the list of texts in FillGrid, which fills the cells by position.
constexpr TLogColumn kColumns[] = {
    {"序号", 43}, {"时间", 137}, {"修改人", 103}, {"修改前内容", 154}, {"修改后内容", 168}};
// A short log is padded with blank rows up to this number, so a grid row need not have a record.
constexpr int kMinRows = 59;

class TModfLogForm : public TDialogForm {
public:
    TModfLogForm() : TDialogForm("查看历史更改记录") {
        AddRows(Body()).addRow("单元格：", FPlace);
        SetUpGrid();
        Body().addWidget(FGrid, 2);
        QBoxLayout& memos = AddCrossBox(Body(), 1);
        AddMemo(memos, "修改前详细内容", FMemoOld);
        AddMemo(memos, "修改后详细内容", FMemoNew);
        FRestoreOld->setObjectName("BitBtn1");
        FRestoreNew->setObjectName("BitBtn2");
        // OK would have no text to return, so it is hidden, and Enter falls to the close button as
        // the default.
        OkButton().hide();
        CancelButton().setText("关闭");
        CancelButton().setDefault(true);
        resize(658, 460);
    }

    std::optional<TText> Execute(TQvReport& page, int row, int column) {
        // Row and column count from 0 and are shown from 1: row 0, column 2 reads "第1行第3格".
        FPlace->setText(QString("第%1行第%2格").arg(row + 1).arg(column + 1));
        page.DoGetModifyLog(row, column, FLogList);
        FillGrid();
        // Has to follow FillGrid. Going from no current cell to the first one triggers ShowRecord,
        // which also sets the state of the buttons. With an empty log row 0 exists but is blank,
        // so both are disabled.
        FGrid->setCurrentCell(0, 0);
        return ShowModal() ? FChosenText : std::nullopt;
    }

private:
    static void AddMemo(QBoxLayout& row, const QString& caption, QPlainTextEdit* memo) {
        QBoxLayout& column = AddCrossBox(row);
        column.addWidget(new QLabel(caption));
        column.addWidget(memo);
    }

    void SetUpGrid() {
        FGrid->setColumnCount(std::size(kColumns));
        for (int i = 0; i < FGrid->columnCount(); ++i) {
            FGrid->setHorizontalHeaderItem(i, new QTableWidgetItem(kColumns[i].Caption));
            FGrid->setColumnWidth(i, kColumns[i].Width);
        }
        FGrid->horizontalHeader()->setStretchLastSection(true);
        FGrid->verticalHeader()->hide();
        FGrid->verticalHeader()->setDefaultSectionSize(FGrid->verticalHeader()->minimumSectionSize());
        FGrid->setWordWrap(false);
        FGrid->setTabKeyNavigation(false);
        FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
        FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
        // Moving the current cell, by mouse or by keyboard, is what updates the memos and the
        // restore buttons.
        Connect(FGrid, &QTableWidget::currentCellChanged, [this] { ShowRecord(); });
    }

    void FillGrid() {
        FGrid->setRowCount(std::max(FLogList.Count(), kMinRows));
        for (int row = 0; row < FLogList.Count(); ++row) {
            const TQvModifyLog& log = FLogList.GetItem(row);
            int column = 0;
            for (const TText& text :
                 {TText::Number(row + 1), DateTimeToStr(log.Time), log.Modifier, log.OldText, log.NewText}) {
                // Runs of white space, line breaks included, shrink to one space so that a record
                // fits on a single grid line. The memos show the text unshortened.
                FGrid->setItem(row, column++, new QTableWidgetItem(text.Wide().simplified()));
            }
        }
    }

    /// None on a blank row.
    const TQvModifyLog* SelectedRecord() const {
        const int row = FGrid->currentRow();
        return row >= 0 && row < FLogList.Count() ? &FLogList.GetItem(row) : nullptr;
    }

    void ShowRecord() {
        const TQvModifyLog* log = SelectedRecord();
        FMemoOld->setPlainText(log ? log->OldText.Wide() : QString());
        FMemoNew->setPlainText(log ? log->NewText.Wide() : QString());
        FRestoreOld->setEnabled(log != nullptr);
        FRestoreNew->setEnabled(log != nullptr);
    }

    // The argument names the member to take, so both buttons share this code. The record is not
    // checked for null, which relies on ShowRecord disabling the buttons on a blank row.
    void Restore(TText TQvModifyLog::*text) {
        // The text is copied out before the form closes, since the log list goes away together
        // with the form.
        FChosenText = SelectedRecord()->*text;
        accept();
    }

    TQvModifyLogList FLogList;
    std::optional<TText> FChosenText;
    QLabel* FPlace = NewNamed<QLabel>("Label2");
    QTableWidget* FGrid = NewNamed<QTableWidget>("Grid1");
    QPlainTextEdit* FMemoOld = NewReadOnlyMemo("MemoOld");
    QPlainTextEdit* FMemoNew = NewReadOnlyMemo("MemoNew");
    // Created while the members are initialized, so the buttons exist before the constructor names
    // them and before a selection can enable them.
    QPushButton* FRestoreOld = &AddButton("恢复为本次修改前内容", [this] { Restore(&TQvModifyLog::OldText); });
    QPushButton* FRestoreNew = &AddButton("恢复为本次修改后内容", [this] { Restore(&TQvModifyLog::NewText); });
};

}  // namespace

std::optional<TText> ShowModifyLog(TQvReport& page, const TQvReportCell& cell) {
    // The cell must belong to a line, because its row number is read from there.
    return TModfLogForm().Execute(page, cell.Line->Index, cell.ColIndex);
}

}  // namespace qv
