// TQvInsFieldsForm: lists a report's data sets and their fields, from where the user drags a field onto the work space.
// It does not own the report, which may go first.
#pragma once

#include <memory>

#include <QWidget>

#include "platform/text.h"
#include "platform/weak_ref.h"

class QMimeData;
class QTabBar;

namespace qv {

class TNameList;
class TQvReport;

/// The format of a dragged field; the data is "Set.Field" in UTF-8.
inline constexpr char kFieldMimeType[] = "application/x-qvreport-field";

class TQvInsFieldsForm : public QWidget {
public:
    explicit TQvInsFieldsForm(QWidget* parent = nullptr);

    /// Lists the report's data sets, and the fields of the one chosen last in any browser, else of the first.
    void ShowReport(TQvReport* report);
    /// What a drag carries; none without a selected field.
    std::unique_ptr<QMimeData> DragData() const;

    QSize sizeHint() const override;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void FillDatasets();
    void FillFields();

    TWeakRef<TQvReport> FReport;
    QTabBar* FClassTabs;
    TNameList* FDatasets;
    TNameList* FFields;
};

}  // namespace qv
