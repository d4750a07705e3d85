// TQvInspForm: the tool window that lists properties and lets the user edit them. It holds only texts: the designer
// fills it (ClearProperties, AddProperty, Rebuild) and writes a committed value back in OnChangeProperty, after which
// it may fill it again.
#pragma once

#include <functional>

#include "designer/editors/tool_window.h"
#include "designer/inspector/property_row.h"
#include "model/object.h"

class QLabel;
class QPlainTextEdit;

namespace qv {

class TObjectCombo;
class TPropertyList;
class TQvView;

/// Whether the object may take the name: no object of the current report has it, nor, for a control, a parked widget.
bool ObjectNameIsFree(const TQvView& view, const TText& name);

class TQvInspForm : public TToolWindow {
public:
    explicit TQvInspForm(QWidget* parent = nullptr);

    /// Also forgets the inspected object and its name.
    void ClearProperties();
    /// Appends a row of the kind `flags`. `owner` supplies the record's choices and is what its editor is opened on.
    void AddProperty(const TQvPropRec& record, TQvObject& owner, const TVariant& value, std::uint16_t flags);
    /// Shows the rows that were added, and goes back to the row of the name that was current.
    void Rebuild();

    int RowCount() const;
    /// -1 for none.
    int CurrentRow() const;
    /// Raises for an index outside the rows.
    const TProp& Row(int index) const;
    /// Raises EConvertError when the row's text does not suit its kind.
    TVariant GetValue(int index) const { return Row(index).Value(); }

    int NameWidth() const;
    void SetNameWidth(int width);
    /// A locked inspector shows no rows and takes no input.
    void SetLocked(bool locked);

    /// None, and no name, for several objects.
    TWeakRef<TQvObject> InspectedObject;
    TText InspectedName;

    /// The user has committed a row's text. A failure is shown in a box.
    std::function<void(int row)> OnChangeProperty;
    TNotifyEvent OnHeightChange;
    /// Fills the object box.
    std::function<void(TStringList& names)> OnGetObjects;
    std::function<void(const TText& name)> OnSelectObject;

protected:
    void HeightChanged() override;

private:
    void ListObjects(const QString& selected);
    void ShowInspectedObject();
    void ShowDescription();

    TObjectCombo* FObjects;
    TPropertyList* FList;
    QLabel* FNameLabel;
    QPlainTextEdit* FComment;
};

}  // namespace qv
