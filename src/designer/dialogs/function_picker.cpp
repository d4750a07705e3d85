/*
 * Lets the user choose a script function by category and, if it takes arguments, asks for them in
 * a second form, then returns the finished call as text. In the first form a change of category
 * refills the name list, and a change of name refreshes the help below it. Once that form is
 * accepted, its Execute looks the function up again and either appends "()" or hands over to the
 * argument form. Cancelling either form gives an empty text.
 */
#include "designer/dialogs/function_picker.h"

#include <algorithm>
#include <vector>

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QTreeWidget>

#include "designer/dialogs/controls.h"
#include "designer/dialogs/expression_builder.h"
#include "script/function_manager.h"
#include "widgets/list_edit.h"

namespace qv {
namespace {

constexpr std::size_t kMaxArguments = 3;
constexpr std::size_t kMaxDescription = 1000;

/// The call pattern of a function above its description.
class TFunctionHelp : public QWidget {
public:
    TFunctionHelp() {
        constexpr int kDescriptionLines = 3;
        FFuncLabel->setObjectName("FuncLabel");
        FDescrLabel->setObjectName("DescrLabel");
        QFont bold = font();
        bold.setBold(true);
        FFuncLabel->setFont(bold);
        // Room for three lines is reserved, so a short or empty description does not shrink the
        // help below that height.
        FDescrLabel->setMinimumHeight(kDescriptionLines * fontMetrics().lineSpacing());
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins({});
        column->addWidget(FFuncLabel);
        column->addWidget(FDescrLabel);
    }

    // Null clears both labels. A function named Copy with the arguments "s, i, n" is shown as
    // "Copy(s, i, n)".
    void Describe(const TQvFunctionItem* function) {
        FFuncLabel->setText(function ? (function->Name + "(" + function->ArgDesc + ")").Wide() : QString());
        FDescrLabel->setText(function ? function->Description.Truncated(kMaxDescription).Wide() : QString());
    }

private:
    QLabel* FFuncLabel = NewNote({});
    QLabel* FDescrLabel = NewNote({});
};

class TQVFuncArgForm : public TDialogForm {
public:
    TQVFuncArgForm(const TQvFunctionItem& function, TQvReport& page)
        : TDialogForm("函数参数"), FFuncName(function.Name), FReport(page) {
        SetupArguments(function.ArgDesc.Split(','));
        auto* help = new TFunctionHelp;
        help->Describe(&function);
        Body().addWidget(help);
        setMinimumWidth(440);
    }

    // The text is put together only after OK; a cancelled form yields an empty text, which
    // PickFunction passes on.
    TText Execute() { return ShowModal() ? CallText() : TText(); }

private:
    // Creates one labelled edit per caption. The list is taken by value because it is padded and
    // cut here.
    void SetupArguments(std::vector<TText> captions) {
        if (captions.empty()) {
            captions.emplace_back("Argument 1");
        }
        // Caps the form at three edits: five captions leave the first three, while two stay two.
        captions.resize(std::min(captions.size(), kMaxArguments));
        QFormLayout& rows = AddRows(Body());
        for (const TText& caption : captions) {
            auto* edit = new TQVListEdit;
            FArgEdits.push_back(edit);
            // The edit is already in the list, so the numbering starts at ArgEdit1.
            edit->setObjectName(QString("ArgEdit%1").arg(FArgEdits.size()));
            edit->setToolTip("按Insert键可进行输入选择");
            edit->OnBtnClick = [this, edit] {
                // The builder starts empty and its result replaces the whole argument. An empty
                // result leaves what was typed.
                if (const TText built = BuildExpression({}, &FReport); !built.IsEmpty()) {
                    edit->setText(built.Wide());
                }
            };
            rows.addRow(caption.Trimmed().Wide(), edit);
        }
    }

    /// An empty argument keeps its slot unless only empty ones follow.
    TText CallText() const {
        QStringList arguments;
        for (const TQVListEdit* edit : FArgEdits) {
            arguments.append(edit->text());
        }
        // Only trailing empties are dropped. For a function F the edits "a", "", "" give "F(a)",
        // while "", "b", "" give "F(, b)", so b stays the second argument. With all edits empty
        // the call is "F()".
        while (!arguments.isEmpty() && arguments.back().isEmpty()) {
            arguments.removeLast();
        }
        return FFuncName + "(" + TText(arguments.join(", ")) + ")";
    }

    TText FFuncName;
    TQvReport& FReport;
    std::vector<TQVListEdit*> FArgEdits;
};

class TQVGetFuncForm : public TDialogForm {
public:
    TQVGetFuncForm() : TDialogForm("函数") {
        QBoxLayout& lists = AddCrossBox(Body(), 1);
        lists.addWidget(FTree, 2);
        lists.addWidget(FFuncLB, 3);
        Body().addWidget(FHelp);
        resize(500, 400);
        // The signals are connected before ListCategories runs, because selecting the root there
        // is what first fills the name list, and through it the help.
        Connect(FTree, &QTreeWidget::currentItemChanged, [this] { ListFunctions(); });
        Connect(FFuncLB, &QListWidget::itemSelectionChanged,
                [this] { FHelp->Describe(FunctionManager().FindFunctionItem(FFuncLB->CurrentName())); });
        Connect(FFuncLB, &QListWidget::itemDoubleClicked, [this] { accept(); });
        ListCategories();
    }

    TText Execute(TQvReport& page) {
        // The form can be accepted with no name selected, so an empty name is treated like a
        // cancel before the lookup that would raise.
        if (!ShowModal() || FFuncLB->CurrentName().IsEmpty()) {
            return {};
        }
        const TQvFunctionItem& function = FunctionManager().FindFunctionItemOrRaise(FFuncLB->CurrentName());
        return function.ArgCount() > 0 ? TQVFuncArgForm(function, page).Execute() : function.Name + "()";
    }

private:
    void ListCategories() {
        FTree->setHeaderHidden(true);
        auto* root = new QTreeWidgetItem(FTree, {"所有函数"});
        root->setIcon(0, Icon(TIcon::Open));
        TStringList captions;
        TQvFunctionManger::GetCategories(captions);
        for (const TText& caption : captions) {
            (new QTreeWidgetItem(root, {caption.Wide()}))->setIcon(0, Icon(TIcon::Function));
        }
        // Expanded so that the categories are visible at once, since they all hang below the one
        // root line.
        FTree->expandAll();
        FTree->setCurrentItem(root);
    }

    void ListFunctions() {
        const QTreeWidgetItem* node = FTree->currentItem();
        TStringList names;
        TStringList descriptions;
        // Only a category line has a parent. The root passes an empty category instead of its
        // caption, which is a heading and not the name of a category.
        FunctionManager().GetFunctionList(node && node->parent() ? TText(node->text(0)) : TText(), names, descriptions);
        FFuncLB->SetNames(names);
        // Selects the first name, so that the help follows the new category without a click.
        FFuncLB->setCurrentRow(0);
    }

    QTreeWidget* FTree = NewNamed<QTreeWidget>("Tree1");
    TNameList* FFuncLB = new TNameList("FuncLB", TIcon::Function);
    TFunctionHelp* FHelp = new TFunctionHelp;
};

}  // namespace

TText PickFunction(TQvReport& page) {
    return TQVGetFuncForm().Execute(page);
}

}  // namespace qv
