// TInspectorBinding: fills the inspector from a designer's selection and writes committed values back. It owns neither;
// the designer outlives it.
#pragma once

#include <functional>
#include <vector>

#include <QPointer>

#include "designer/inspector/inspector_form.h"

namespace qv {

class TQvDesigner;
class TQvReport;
class TQvView;

/// Whether the object may take the name: no object of the current report has it, nor, for a control, a component.
bool ObjectNameIsFree(const TQvView& view, const TText& name);

class TInspectorBinding {
public:
    TInspectorBinding(TQvDesigner& designer, TQvInspForm& inspector);
    TInspectorBinding(const TInspectorBinding&) = delete;
    TInspectorBinding& operator=(const TInspectorBinding&) = delete;
    ~TInspectorBinding();

    /// Shows what the selected free objects have in common; without any, the selected cells; without those, the page.
    void FillInspector();

    /// A property of the page itself was set.
    std::function<void()> OnPageChanged;

private:
    TQvReport& Page() const;
    std::vector<TQvView*> SelectedCells() const;
    void AddRows(const std::vector<TQvObject*>& objects, TQvObject& model, std::uint16_t excludedKinds);
    void FillObjectNames(TStringList& names) const;

    void PropertyChanged(int row);
    void SetProperty(const TText& name, const TVariant& value);
    void SetOnObjects(const std::vector<TQvView*>& objects, const TText& name, const TVariant& value);
    void SetOnCells(const TText& name, const TVariant& value);
    void SetOnPage(const TText& name, const TVariant& value);

    TQvDesigner& FDesigner;
    QPointer<TQvInspForm> FInspector;
};

}  // namespace qv
