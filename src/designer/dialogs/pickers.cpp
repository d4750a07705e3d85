/*
 * Lets the user pick a data field, a data table or a variable from lists and returns its name as
 * text. The three forms work alike: they fill a list from the page, take a double click as OK, and
 * have an empty text for Cancel. The field picker has two lists, where the chosen data set decides
 * which fields are shown, and it shares the last data set clicked with later pickers.
 */
#include "designer/dialogs/pickers.h"

#include <algorithm>

#include <QBoxLayout>
#include <QRadioButton>

#include "designer/dialogs/controls.h"
#include "model/control.h"
#include "model/data/data_list.h"
#include "model/data/variants.h"
#include "model/report.h"

namespace qv {
namespace {

/// The data set that was clicked last in any field picker.
TText& LastDataSetName() {
    // Being static, it outlasts the dialog, so the next picker can start at the same data set even
    // for another page.
    static TText name;
    return name;
}

class TQVDataFieldsForm : public TDialogForm {
public:
    explicit TQVDataFieldsForm(TQvReport& page) : TDialogForm("选取数据字段"), FReport(page) {
        QBoxLayout& lists = AddCrossBox(Body());
        lists.addWidget(FCategoryLB);
        lists.addWidget(FFieldLB);
        resize(440, 340);
        Connect(FFieldLB, &QListWidget::itemDoubleClicked, [this] { accept(); });
    }

    TText Execute() {
        RegisterDialogDataSets();
        LoadDataSets();
        // Connected after loading, so that the preselected row is not recorded as the user's
        // choice. A click on the row that is already current emits no currentRowChanged, hence the
        // second connection, which records it.
        Connect(FCategoryLB, &QListWidget::currentRowChanged, [this] { DataSetChosen(); });
        Connect(FCategoryLB, &QListWidget::itemClicked, [this] { DataSetChosen(); });
        return ShowModal() ? DataSetName() + "." + FFieldLB->CurrentName() : TText();
    }

private:
    // Requiring a field also guarantees a current data set, because fields are listed for a
    // current row alone. Execute relies on this when it builds the name.
    bool Commit() override { return !FFieldLB->CurrentName().IsEmpty(); }

    // Needs a current item, as the pointer is not checked here.
    TText DataSetName() const { return TText(FCategoryLB->currentItem()->text()); }

    // A nameless data set still gets a row, since LoadFields uses the row as the index of the
    // item. Items A, nameless and B appear as A, Dataset1 and B. If the remembered name is not in
    // the list, IndexOf gives a negative result and max turns it into row 0.
    void LoadDataSets() {
        TStringList names;
        for (const auto& item : FReport.DataSets->Items()) {
            names.Add(item->DispName().IsBlank() ? "Dataset" + TText::Number(names.Count()) : item->DispName());
        }
        FCategoryLB->SetNames(names);
        if (!names.IsEmpty()) {
            FCategoryLB->setCurrentRow(std::max(names.IndexOf(LastDataSetName()), 0));
            LoadFields();
        }
    }

    // Hidden fields are left out. An item without a data set empties the list, and Commit then has
    // nothing to accept.
    void LoadFields() {
        TStringList names;
        if (const TDataSet* dataSet = FReport.DataSets->GetItem(FCategoryLB->currentRow()).DataSet()) {
            for (const auto& field : dataSet->Fields()) {
                if (field->Visible) {
                    names.Add(field->DisplayName());
                }
            }
        }
        FFieldLB->SetNames(names);
    }

    void DataSetChosen() {
        // The row also changes to none when a list is emptied, and DataSetName could not be read
        // then.
        if (FCategoryLB->currentItem()) {
            LoadFields();
            LastDataSetName() = DataSetName();
        }
    }

    TQvReport& FReport;
    TNameList* FCategoryLB = new TNameList("CategoryLB", TIcon::Table);
    TNameList* FFieldLB = new TNameList("FieldLB", TIcon::Field);
};

class TQVGetTableForm : public TDialogForm {
public:
    TQVGetTableForm() : TDialogForm("选取数据表") {
        Body().addWidget(FCategoryLB);
        Connect(FCategoryLB, &QListWidget::itemDoubleClicked, [this] { accept(); });
    }

    TText Execute(const TQvReport& page) {
        LoadTables(*page.DataSets);
        return ShowModal() ? FCategoryLB->CurrentName() : TText();
    }

private:
    bool Commit() override { return !FCategoryLB->CurrentName().IsEmpty(); }

    void LoadTables(const TQvDataList& dataSets) {
        TStringList names;
        for (const auto& item : dataSets.Items()) {
            // Nameless sets can be skipped here, unlike in the field picker, because the result is
            // the name and no row is mapped back to an item.
            if (!item->DispName().IsBlank()) {
                names.Add(item->DispName());
            }
        }
        FCategoryLB->SetNames(names);
    }

    TNameList* FCategoryLB = new TNameList("CategoryLB", TIcon::Table);
};

class TQVGetVarForm : public TDialogForm {
public:
    explicit TQVGetVarForm(const TQvReport& page) : TDialogForm("选取变量") {
        QBoxLayout& scopes = AddCrossBox(Body());
        QRadioButton* own = AddRadioButton(scopes, "R1", "本报表变量");
        AddRadioButton(scopes, "R2", "通用变量");
        Body().addWidget(FVarLB);
        // The first button toggles whichever of the two is chosen, so one connection serves both.
        // The lambda keeps a reference to the page, which must outlive the form.
        Connect(own, &QRadioButton::toggled,
                [this, own, &page] { ListVariables(own->isChecked() ? *page.Variants : GlobalVariants()); });
        Connect(FVarLB, &QListWidget::itemDoubleClicked, [this] { accept(); });
        // Comes after the connection on purpose: the toggle it causes fills the list for the first
        // time.
        own->setChecked(true);
    }

    TText Execute() { return ShowModal() ? FVarLB->CurrentName() : TText(); }

private:
    void ListVariables(const TQvVariants& variables) {
        TStringList names;
        for (int i = 0; i < variables.Count(); ++i) {
            names.Add(variables.GetItem(i).Name);
        }
        FVarLB->SetNames(names);
    }

    TNameList* FVarLB = new TNameList("VarLB", TIcon::Variable);
};

}  // namespace

TText PickDataField(TQvReport& page) {
    return TQVDataFieldsForm(page).Execute();
}

TText PickDataTable(TQvReport& page) {
    return TQVGetTableForm().Execute(page);
}

TText PickVariable(TQvReport& page) {
    return TQVGetVarForm(page).Execute();
}

}  // namespace qv
