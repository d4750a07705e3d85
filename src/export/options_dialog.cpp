/*
 * Supplies the sections from which an export dialog is put together, and the checks that run on
 * OK. A derived constructor calls the Add methods in the order in which the sections are to
 * appear. The file edit and the page range are optional: their pointers stay null until the
 * section is added, and the checks and getters test for that. AddGroup leaves its column count on
 * the group as a property, from which each later check box or radio button works out its cell.
 */
#include "export/options_dialog.h"

#include <algorithm>

#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "export/export.h"
#include "widgets/float_edit.h"
#include "widgets/icons.h"
#include "widgets/up_down.h"

namespace qv {
namespace {

constexpr int kFileEditWidth = 300;
constexpr int kPageEditWidth = 56;
constexpr char kColumnsProperty[] = "columns";

// The group must come from AddGroup: the cast needs its grid layout, and without the property the
// column count would be 0 and the division below would fail.
template <class Button>
Button& AddChoice(QGroupBox& group, const char* name, const QString& text, bool checked) {
    auto* button = NewNamed<Button>(name, text, &group);
    button->setChecked(checked);
    auto* grid = static_cast<QGridLayout*>(group.layout());
    const int columns = group.property(kColumnsProperty).toInt();
    // The items already in the grid give the next free cell, row by row: with 2 columns and 3
    // items, the new one goes to row 1, column 1.
    grid->addWidget(button, grid->count() / columns, grid->count() % columns);
    return *button;
}

}  // namespace

TExportOptionsDialog::TExportOptionsDialog(const QString& caption) : TDialogForm(caption) {
    OkButton().setText("确定&O");
    OkButton().setObjectName("BitBtn1");
    CancelButton().setText("取消&C");
    CancelButton().setObjectName("BitBtn2");
    // The sections come later, so the dialog follows its layout's size hint instead of a size set
    // here.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TExportOptionsDialog::AddFileEdit(const QString& fileName, std::vector<TFileFilter> filters) {
    FFileEdit = NewNamed<TQvFlatEdit>("FileEd");
    FFileEdit->setText(fileName);
    FFileEdit->setMinimumWidth(kFileEditWidth);

    // The button keeps its own copy of the filters, as it outlives this call. The prompt starts
    // from the text at the time of the click, and a cancelled prompt leaves that text alone.
    auto* browse = NewToolButton(TIcon::Open, {}, [this, filters = std::move(filters)] {
        if (const auto choice = Prompts().ChooseFileToSave({.FileName = FileName(), .Filters = filters})) {
            FFileEdit->setText(choice->FileName);
        }
    });
    browse->setObjectName("SpeedButton1");

    auto* row = new QHBoxLayout;
    Body().addLayout(row);
    row->addWidget(new QLabel("文件"));
    row->addWidget(FFileEdit);
    row->addWidget(browse);
    FFileEdit->setFocus();
}

QGroupBox& TExportOptionsDialog::AddGroup(const QString& title, int columns) {
    auto* group = new QGroupBox(title);
    // Counted before the new group joins the dialog, so the numbers start at 1.
    group->setObjectName("GroupBox" + QString::number(findChildren<QGroupBox*>().size() + 1));
    group->setProperty(kColumnsProperty, columns);
    group->setLayout(new QGridLayout);
    Body().addWidget(group);
    return *group;
}

QCheckBox& TExportOptionsDialog::AddCheckBox(QGroupBox& group, const char* name, const QString& text, bool checked) {
    return AddChoice<QCheckBox>(group, name, text, checked);
}

QRadioButton& TExportOptionsDialog::AddRadioButton(QGroupBox& group, const char* name, const QString& text,
                                                   bool checked) {
    return AddChoice<QRadioButton>(group, name, text, checked);
}

void TExportOptionsDialog::AddPageRange(int pageCount) {
    QGroupBox& group = AddGroup("导出范围");
    AddRadioButton(group, "RB1", "所有页面", true);
    // Must be set before AddPageEdit runs, which connects the edits to this button.
    FSelectedPages = &AddRadioButton(group, "RB2", "选定页面 从", false);

    auto* row = new QHBoxLayout;
    // The second radio button is in row 1 of a one-column grid, so the edits stand beside it in
    // column 1.
    static_cast<QGridLayout*>(group.layout())->addLayout(row, 1, 1);
    // A report without pages still gets the valid range 1 to 1.
    const int lastPage = std::max(pageCount, 1);
    FFromPage = AddPageEdit(*row, 1, 1, lastPage);
    row->addWidget(new QLabel("至"));
    FToPage = AddPageEdit(*row, 2, lastPage, lastPage);
    row->addWidget(new QLabel("页"));
    row->addStretch();
}

TUpDown* TExportOptionsDialog::AddPageEdit(QBoxLayout& row, int number, int page, int pageCount) {
    auto* edit = new TQVFloatEdit(0, 1, pageCount);
    edit->setObjectName("Ed" + QString::number(number));
    edit->SetValue(page);
    edit->setFixedWidth(kPageEditWidth);
    auto* upDown = new TUpDown(*edit);
    upDown->setObjectName("Ud" + QString::number(number));

    auto* pair = new QHBoxLayout;
    row.addLayout(pair);
    pair->setSpacing(0);
    for (QWidget* widget : std::initializer_list<QWidget*>{edit, upDown}) {
        pair->addWidget(widget);
        // "All pages" is chosen at first, so the edits start disabled and follow the other button
        // from then on.
        widget->setEnabled(false);
        connect(FSelectedPages, &QRadioButton::toggled, widget, &QWidget::setEnabled);
    }
    return upDown;
}

QString TExportOptionsDialog::FileName() const {
    return FFileEdit ? FFileEdit->text() : QString();
}

void TExportOptionsDialog::ApplyPageRange(TQvExport& filter) const {
    if (FSelectedPages && FSelectedPages->isChecked()) {
        filter.SetPageRange(FFromPage->Position(), FToPage->Position());
    }
}

// The folder check comes last because it may create a folder, which must not happen when the name
// or the range is refused.
bool TExportOptionsDialog::Commit() {
    return CheckFileName() && CheckPageRange() && CheckFolder();
}

bool TExportOptionsDialog::CheckFileName() const {
    const bool missing = FFileEdit && FileName().trimmed().isEmpty();
    if (missing) {
        ShowWarning("请输入文件名!");
    }
    return !missing;
}

bool TExportOptionsDialog::CheckPageRange() const {
    // Equal ends are accepted and mean one page: 3 to 3 passes, 5 to 3 does not.
    const bool reversed = FSelectedPages && FSelectedPages->isChecked() && FToPage->Position() < FFromPage->Position();
    if (reversed) {
        ShowWarning("请正确输入选定页面");
    }
    return !reversed;
}

// The folder is the text up to and including the last slash: "out/rep.pdf" gives "out/", while
// "rep.pdf" gives an empty text and passes. Declining to create a missing folder fails the check.
bool TExportOptionsDialog::CheckFolder() const {
    // A bare file name is in the current folder, which always exists.
    const QString folder = FileName().left(FileName().lastIndexOf(u'/') + 1);
    if (!FFileEdit || folder.isEmpty() || QDir(folder).exists()) {
        return true;
    }
    if (!AskYesNo("路径\"" + folder + "\"不存在,是否创建?")) {
        return false;
    }
    // A folder that cannot be made shows when the file is written.
    QDir().mkdir(folder);
    return true;
}

}  // namespace qv
