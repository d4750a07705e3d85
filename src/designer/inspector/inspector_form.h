// TQvInspForm: lists properties and lets the user edit them. It holds only texts: its owner fills it (ClearProperties,
// AddProperty, Rebuild) and writes a committed value back in OnChangeProperty, where it may fill it again.
#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "designer/inspector/property_row.h"
#include "model/object.h"

class QLabel;
class QPlainTextEdit;

namespace qv {

class TObjectCombo;
class TPropertyList;

class TQvInspForm : public QWidget {
public:
    explicit TQvInspForm(QWidget* parent = nullptr);

    /// Also forgets the inspected object and its name.
    void ClearProperties();
    void AddProperty(TProp row, const TVariant& value);
    /// Shows the rows added since ClearProperties, and stays on the row of the same name.
    void Rebuild();

    /// Raises for an index outside the rows shown.
    const TProp& Row(int index) const;
    /// Raises EConvertError when the row's text does not suit its kind.
    TVariant GetValue(int index) const { return Row(index).Value(); }

    int NameWidth() const;
    /// For the time of a preview or a print: nothing is shown and nothing can be edited.
    void SetLocked(bool locked);

    QSize sizeHint() const override;

    /// None, and no name, for several objects.
    TWeakRef<TQvObject> InspectedObject;
    TText InspectedName;

    std::function<void(int row)> OnChangeProperty;
    /// Fills the object box.
    std::function<void(TStringList& names)> OnGetObjects;
    std::function<void(const TText& name)> OnSelectObject;

private:
    void ShowInspectedObject();
    void ShowDescription();

    std::vector<TProp> FAddedRows;
    TObjectCombo* FObjects;
    TPropertyList* FList;
    QLabel* FNameLabel;
    QPlainTextEdit* FComment;
};

}  // namespace qv
