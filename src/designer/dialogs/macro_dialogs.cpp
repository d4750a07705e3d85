/*
 * Lists the macros of a report page, lets the user add, change, delete and switch them on or off,
 * and returns a reference to the chosen one. The list form works directly on the page's macros, so
 * a cancel undoes nothing. Adding and changing open a second form, which checks the name and
 * writes to the macro only after OK. After such a change the list is rebuilt, which keeps its rows
 * in step with the macros.
 */
#include "designer/dialogs/macro_dialogs.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "designer/dialogs/controls.h"
#include "designer/dialogs/expression_builder.h"
#include "model/report.h"

namespace qv {
namespace {

TText ReferenceTo(const TQvMacroItem& macro) {
    return "&" + macro.Name;
}

class TQvMacroEdForm : public TDialogForm {
public:
    explicit TQvMacroEdForm(TQvReport& page) : TDialogForm("编辑宏"), FReport(page) {
        QFormLayout& rows = AddRows(Body());
        rows.addRow("宏名称:", FEdMacroName);
        rows.addRow("宏定义:", FMemMacro);
        rows.addRow("备注", FMemExpla);
        AddButton("表达式生成器", [this] { BuildDefinition(); }).setObjectName("Button3");
        resize(460, 320);
    }

    /// True for OK.
    bool EditMacro(TQvMacroItem& macro) {
        // Remembered so that Commit can tell the macro being edited from another one with the same
        // name.
        FMacro = &macro;
        FEdMacroName->setText(macro.Name.Wide());
        FMemMacro->setPlainText(macro.Value.Wide());
        FMemExpla->setPlainText(macro.Note.Wide());
        if (!ShowModal()) {
            return false;
        }
        // The macro is written only from here on, so a cancelled edit leaves it as it was.
        macro.Name = Name();
        macro.Value = MemoText(*FMemMacro);
        macro.Note = MemoText(*FMemExpla);
        return true;
    }

    /// True when a macro was appended to the page's.
    bool NewMacro() {
        setWindowTitle("新增宏");
        // The new macro stays local until OK, so a cancel leaves no blank entry in the page.
        TQvMacroItem macro;
        if (!EditMacro(macro)) {
            return false;
        }
        FReport.Macros.Add(std::move(macro));
        return true;
    }

private:
    TText Name() const { return TText(FEdMacroName->text()); }

    // Decides whether OK may close the form: the name must not be blank and must not belong to
    // another macro.
    bool Commit() override {
        if (Name().IsBlank()) {
            ShowWarning("请输入宏名称!");
            return false;
        }
        // Finding the edited macro itself is no clash, so its name can stay unchanged. A new macro
        // is not in the page yet, so there a match is a clash.
        if (const TQvMacroItem* found = FReport.Macros.FindMacro(Name()); found && found != FMacro) {
            ShowWarning("宏名已经存在!");
            return false;
        }
        return true;
    }

    // A macro is substituted inside an expression, where the mark that starts a cell's formula has no place.
    void BuildDefinition() {
        const TText text = MemoText(*FMemMacro);
        // One leading mark is cut before the text goes to the builder: "=a+b" is passed as "a+b".
        // If the builder returns nothing, the memo keeps its text, mark included.
        const bool marked = text.StartsWith('\'') || text.StartsWith('=');
        if (const TText built = BuildExpression(text.Sub(marked ? 1 : 0), &FReport); !built.IsEmpty()) {
            FMemMacro->setPlainText(built.Wide());
        }
    }

    TQvReport& FReport;
    const TQvMacroItem* FMacro = nullptr;
    QLineEdit* FEdMacroName = NewNamed<QLineEdit>("EdMacroName");
    QPlainTextEdit* FMemMacro = NewMemo("MemMacro");
    QPlainTextEdit* FMemExpla = NewMemo("MemExpla");
};

/// Line i of the list is macro i of the page.
class TQvMacroForm : public TDialogForm {
public:
    explicit TQvMacroForm(TQvReport& page) : TDialogForm("宏"), FReport(page), FMacros(page.Macros) {
        QBoxLayout& halves = AddCrossBox(Body());
        AddColumnGroup(halves, "宏列表").addWidget(FLbMacros);
        QVBoxLayout& definition = AddColumnGroup(halves, "所选宏的定义");
        definition.addWidget(FDefinition, 2);
        definition.addWidget(FRemark, 1);
        AddButton("新增宏", [this] { AddMacro(); }).setObjectName("btnAdd");
        AddButton("删除宏", [this] { DeleteMacro(); }).setObjectName("btnDel");
        AddButton("修改宏", [this] { ChangeMacro(); }).setObjectName("btnEdit");
        resize(560, 360);

        Connect(FLbMacros, &QListWidget::itemSelectionChanged, [this] { ShowMacro(); });
        Connect(FLbMacros, &QListWidget::itemDoubleClicked, [this] { accept(); });
        connect(FLbMacros, &QListWidget::itemChanged, this, [this](const QListWidgetItem* line) {
            // Ticking a line changes the page's macro at once, without waiting for OK. The row is
            // used as the index, which relies on the list and the macros having the same order.
            FMacros.Items[FLbMacros->row(line)].Enabled = line->checkState() == Qt::Checked;
        });
    }

    TText Execute() {
        LoadMacros(0);
        // Selected() is dereferenced without a check; Commit is there to refuse OK while it is
        // null.
        return ShowModal() ? ReferenceTo(*Selected()) : TText();
    }

private:
    bool Commit() override { return Selected() != nullptr; }

    TQvMacroItem* Selected() const {
        const int index = SelectedRow(*FLbMacros);
        // The range check covers an empty selection as well as a row without a macro; callers get
        // null for both.
        return index >= 0 && index < FMacros.Count() ? &FMacros.Items[index] : nullptr;
    }

    void LoadMacros(int selected) {
        FLbMacros->clear();
        for (const TQvMacroItem& macro : FMacros.Items) {
            auto* line = new QListWidgetItem(ReferenceTo(macro).Wide());
            // The state is set before the line joins the list, so it does not raise itemChanged
            // and write back to the macros.
            line->setCheckState(macro.Enabled ? Qt::Checked : Qt::Unchecked);
            FLbMacros->addItem(line);
        }
        FLbMacros->setCurrentRow(selected);
        ShowMacro();
    }

    void ShowMacro() {
        const TQvMacroItem* macro = Selected();
        FDefinition->setPlainText(macro ? macro->Value.Wide() : QString());
        FRemark->setPlainText(macro ? macro->Note.Wide() : QString());
    }

    void AddMacro() {
        if (TQvMacroEdForm(FReport).NewMacro()) {
            // A new macro is appended, so it is the last row: after a fourth is added, row 3 is
            // selected.
            LoadMacros(FMacros.Count() - 1);
        }
    }

    void ChangeMacro() {
        if (TQvMacroItem* macro = Selected(); macro && TQvMacroEdForm(FReport).EditMacro(*macro)) {
            // The row is read before LoadMacros clears the list, so the changed macro is selected
            // again.
            LoadMacros(FLbMacros->currentRow());
        }
    }

    void DeleteMacro() {
        if (const TQvMacroItem* macro = Selected()) {
            FMacros.Delete(*macro);
            // The macro pointer must not be used after the deletion. Row -1 leaves nothing
            // selected, so ShowMacro empties both memos.
            LoadMacros(-1);
        }
    }

    TQvReport& FReport;
    TQvMacros& FMacros;
    QListWidget* FLbMacros = NewNamed<QListWidget>("LbMacros");
    QPlainTextEdit* FDefinition = NewReadOnlyMemo("Memo1");
    QPlainTextEdit* FRemark = NewReadOnlyMemo("Memo2");
};

}  // namespace

TText PickMacro(TQvReport& page) {
    return TQvMacroForm(page).Execute();
}

}  // namespace qv
