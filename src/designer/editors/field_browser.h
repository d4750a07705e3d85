// TQvInsFieldsForm: the tool window that lists the current report's data sets and their fields, from which the user
// drags a field onto the work space. It fills itself whenever it is shown.
#pragma once

#include <memory>

#include "designer/editors/tool_window.h"
#include "platform/text.h"
#include "widgets/events.h"

class QMimeData;
class QTabBar;

namespace qv {

class TNameList;

/// The format of a dragged field; the data is "DataSet.Field" in the model's code page.
inline constexpr char kFieldMimeType[] = "application/x-qvreport-field";

class TQvInsFieldsForm : public TToolWindow {
public:
    explicit TQvInsFieldsForm(QWidget* parent = nullptr);

    /// Lists the data sets of the chosen tab again, and the fields of the one chosen last or else of the first.
    void FillDatasets();
    /// "DataSet.Field" of the selected field; empty when none is selected.
    TText DragText() const;
    /// What a drag carries; none without a selected field.
    std::unique_ptr<QMimeData> DragData() const;

    /// The window was collapsed or restored.
    TNotifyEvent OnRestore;
    /// The moment to save the window's position. It also comes while the window is docked or undocked.
    TNotifyEvent OnHide;

protected:
    void HeightChanged() override { Fire(OnRestore); }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FillFields();

    QTabBar* FClassTabs;
    TNameList* FDatasets;
    TNameList* FFields;
};

}  // namespace qv
