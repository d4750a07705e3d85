/*
 * Edits a page's style through a list of style kinds and a panel with the editor of the selected
 * kind. Every kind gets a working style of its own, and editors write to those, so changes survive
 * a switch of kinds. On OK, Commit applies the editor on show and assigns its style to the page;
 * the working styles of the other kinds are dropped with the dialog.
 */
#include "designer/dialogs/styles/style_dialog.h"

#include <memory>
#include <vector>

#include <QBoxLayout>
#include <QGroupBox>

#include "designer/dialogs/controls.h"
#include "designer/dialogs/styles/style_editor.h"
#include "model/designer_link.h"
#include "model/report.h"
#include "model/styles/style_manager.h"

namespace qv {
namespace {

class TDglStylerManager : public TDialogForm {
public:
    explicit TDglStylerManager(TQvReport& page) : TDialogForm("报表样式设置"), FReport(page) {
        constexpr int kListWidth = 112;
        FClassListBox->setFixedWidth(kListWidth);
        FClassListBox->setSpacing(2);
        FPanelStyle->setLayout(new QVBoxLayout);
        QBoxLayout& halves = AddCrossBox(Body());
        halves.addWidget(FClassListBox);
        halves.addWidget(FPanelStyle, 1);
        resize(660, 500);
    }

    bool Execute() {
        const int current = CreateWorkingStyles();
        // Connected before the row is set, since that selection is what brings up the first
        // editor.
        Connect(FClassListBox, &QListWidget::itemSelectionChanged,
                [this] { ShowStyleEditor(SelectedRow(*FClassListBox)); });
        FClassListBox->setCurrentRow(current);
        // Without an editor nothing was assigned to the page, so even OK answers false.
        return ShowModal() && FEditorForm;
    }

private:
    bool Commit() override {
        if (!FEditorForm) {
            return true;
        }
        // Comes before FReport.Styler is touched: an editor that refuses leaves it as it was.
        if (!ApplyStyleEditor(*FEditorForm)) {
            return false;
        }
        const TQvStyle& edited = FEditorForm->Style();
        // Kinds are compared by the address of their class object. With the same kind, the page
        // keeps its style object and takes over the settings alone.
        if (&FReport.Styler->StyleClass() != &edited.StyleClass()) {
            FReport.Styler = edited.StyleClass().Create(FReport);
        }
        FReport.Styler->Assign(edited);
        FReport.Styler->Invalidate();
        // There may be no current designer.
        if (TQvDesigner* designer = CurrentDesigner()) {
            designer->SetModified(true);
        }
        return true;
    }

    /// Lists the kinds and answers the index of the page's, whose working style starts as a copy; -1 when it has none.
    int CreateWorkingStyles() {
        TStringList names;
        int current = -1;
        for (int i = 0; i < StylerManager().Count(); ++i) {
            const TQVStylerItem& kind = StylerManager().GetStyler(i);
            names.Add(kind.StylerName);
            FWorkingStyles.push_back(kind.StylerClass->Create(FReport));
            if (kind.StylerClass == &FReport.Styler->StyleClass()) {
                // Runs before Assign so that the working copy takes the bands as checked.
                FReport.Styler->CheckBands();
                FWorkingStyles.back()->Assign(*FReport.Styler);
                current = i;
            }
        }
        FClassListBox->SetNames(names);
        return current;
    }

    // Stores the old editor into its working style and deletes it before the next one is made, so
    // the panel holds one editor at a time. The index serves both StylerManager() and
    // FWorkingStyles, which have the same order.
    void ShowStyleEditor(int index) {
        if (index < 0) {
            return;
        }
        if (FEditorForm) {
            FEditorForm->StoreToStyle();
            FEditorForm.reset();
        }
        FEditorForm.reset(StylerManager().GetStyler(index).EditorClass(FPanelStyle));
        FEditorForm->LoadFromStyle(*FWorkingStyles[index]);
        FPanelStyle->setTitle(FEditorForm->windowTitle());
        FPanelStyle->layout()->addWidget(FEditorForm.get());
        FEditorForm->show();
        PutButtonsLast();
    }

    TQvReport& FReport;
    std::vector<std::unique_ptr<TQvStyle>> FWorkingStyles;  // parallel to the list
    // Declared after FWorkingStyles and so destroyed before them, while the style it points to
    // still exists. It also goes before the base class deletes child widgets, so the panel no
    // longer has it as a child by then.
    std::unique_ptr<TDlgQVStyleEditorBase> FEditorForm;
    TNameList* FClassListBox = new TNameList("ClassListBox", TIcon::ReportStyle);
    QGroupBox* FPanelStyle = NewNamed<QGroupBox>("PanelStyle");
};

}  // namespace

bool EditReportStyle(TQvReport& page) {
    return TDglStylerManager(page).Execute();
}

}  // namespace qv
