// The base of the export option dialogs that have a target file or a page range. A dialog adds its sections from top
// to bottom; OK checks the file name and the range before it closes.
#pragma once

#include <vector>

#include "platform/prompts.h"
#include "widgets/dialog_form.h"

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace qv {

class TQvExport;
class TUpDown;

class TExportOptionsDialog : public TDialogForm {
public:
    /// The text of the file edit.
    QString FileName() const;
    /// Hands a chosen range to the filter; "all pages" leaves the filter as it is.
    void ApplyPageRange(TQvExport& filter) const;

protected:
    explicit TExportOptionsDialog(const QString& caption);

    bool Commit() override;

    /// The edit `FileEd`, and a button that browses with these filters.
    void AddFileEdit(const QString& fileName, std::vector<TFileFilter> filters);
    /// A group whose controls stand in this many columns.
    QGroupBox& AddGroup(const QString& title, int columns = 1);
    QCheckBox& AddCheckBox(QGroupBox& group, const char* name, const QString& text, bool checked);
    QRadioButton& AddRadioButton(QGroupBox& group, const char* name, const QString& text, bool checked);
    /// The group "导出范围", proposing the first to the last page.
    void AddPageRange(int pageCount);

private:
    TUpDown* AddPageEdit(QBoxLayout& row, int number, int page, int pageCount);
    bool CheckFileName() const;
    bool CheckPageRange() const;
    bool CheckFolder() const;

    QLineEdit* FFileEdit = nullptr;
    QRadioButton* FSelectedPages = nullptr;
    TUpDown* FFromPage = nullptr;
    TUpDown* FToPage = nullptr;
};

}  // namespace qv
