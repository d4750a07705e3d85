// The settings dialog of the chart cell. It works on a copy of the definition; its controls belong to the dialog.
#pragma once

#include <functional>
#include <vector>

#include "model/cells/chart/chart_cell.h"
#include "widgets/dialog_form.h"

class QButtonGroup;
class QLineEdit;
class QListWidget;

namespace qv {

class TQvChartForm : public TDialogForm {
public:
    /// The pickers offer the data of the report, which is not owned and may be none.
    TQvChartForm(TQvChartDefinition definition, TQvReport* report);

    /// Complete once the dialog has been accepted.
    const TQvChartDefinition& Definition() const { return FDefinition; }

protected:
    bool Commit() override;

private:
    QLayout* NewSeriesList();
    QWidget* NewKindPage();
    QWidget* NewDataPage();
    QWidget* NewMarksPage();
    /// An edit of the text, with a "..." button when there is a way to pick it.
    QLineEdit* AddEdit(QFormLayout& rows, const QString& caption, const char* name,
                       std::function<TText(const TText&)> pick = {});
    void BindEdit(QLineEdit* edit, TText& text);

    TQvChartSerie& SelectedSeries();
    void ShowSelectedSeries();
    void AddSeries();
    void DeleteSeries();

    TQvChartDefinition FDefinition;
    TQvReport* FReport;
    QListWidget* FSeriesList = nullptr;
    QLineEdit* FSeriesTitle = nullptr;
    QButtonGroup* FKinds = nullptr;
    QLineEdit* FValueExpr = nullptr;
    QLineEdit* FTopCount = nullptr;
};

}  // namespace qv
