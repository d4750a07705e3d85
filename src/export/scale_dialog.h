// The base of the option dialogs of the filters that scale their output: one group of rows, filled from top to bottom.
#pragma once

#include <initializer_list>

#include "export/export_scale.h"
#include "export/options_dialog.h"

namespace qv {

class TScaleOptionsDialog : public TExportOptionsDialog {
protected:
    TScaleOptionsDialog(const QString& caption, const QString& groupTitle);

    QGroupBox& Group() const { return FGroup; }
    /// A label and, beside it, controls that the dialog takes over.
    void AddRow(const char* labelName, const QString& label, std::initializer_list<QWidget*> controls);
    QCheckBox& AddOption(const char* name, const QString& text, bool checked);

    /// The row "缩放比例" with one edit.
    QLineEdit& AddScaleEdit(const char* name, double scale);
    /// The same with an edit for each direction.
    void AddScaleEdits(const char* nameX, const char* nameY, TExportScale scale);
    /// What those two edits hold, each read by one of the functions below.
    TExportScale Scale(double (*read)(const QLineEdit&)) const;

    /// Raises EConvertError unless the edit holds a number above 0.
    static double RequiredScale(const QLineEdit& edit);
    /// 1 unless the edit holds a number above 0.
    static double ScaleOrOne(const QLineEdit& edit);

private:
    QGroupBox& FGroup;
    QLineEdit* FScaleX = nullptr;
    QLineEdit* FScaleY = nullptr;
};

}  // namespace qv
