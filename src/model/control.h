// The objects of dialog and data pages. A TQvControl owns the widget that it wraps; between runs
// the widget waits on the hidden DialogForm. A TQvNonVisual wraps a data set or a connection
// and shows as an icon.
#pragma once

#include <functional>
#include <memory>

#include <QPointer>

#include "model/view.h"

class QWidget;

namespace qv {

class TDataSet;
class TQVVariables;

class TQvControl : public TQvView {
public:
    TQvControl();
    ~TQvControl() override;

    /// The wrapped widget, or none.
    QWidget* Control() const;
    /// Moves the widget onto a form, at the object's place.
    virtual void PlaceControlOnForm(QWidget& form);

    void Draw(TCanvas& canvas, const TRect& rect) override;
    void Paint(TCanvas& canvas) override;

protected:
    /// Takes the widget over and parks it on DialogForm.
    void SetControl(std::unique_ptr<QWidget> widget);
    /// Paints the object's picture; the geometry is scaled while it runs.
    virtual void CreateControl(TCanvas& canvas);
    void DefineProperties(TQvPropTable& table) const override;
    bool IsNameTaken(const TText& name) const override;

private:
    QPointer<QObject> FControl;  // a form may take the widget down with it
};

class TQvNonVisual : public TQvControl {
public:
    static constexpr int kIconSize = 28;

    TQvNonVisual();
    ~TQvNonVisual() override;

    /// The wrapped data set; none for a connection.
    virtual TDataSet* DataSet() const { return nullptr; }
    void Paint(TCanvas& canvas) override;

    const std::unique_ptr<TQVVariables> Variables;
    TText GlyphName = "QV_NONVISUALCOMPONENT";

protected:
    /// Gives the wrapped component the object's name.
    virtual void RenameComponent();
    void CreateControl(TCanvas& canvas) override;
    void DefineProperties(TQvPropTable& table) const override;
};

/// The hidden form that holds the widgets of dialog pages while they are not shown.
QWidget& DialogForm();

/// The control or data object that "Name" or "DialogForm.Name" means: one of the owner's document,
/// else one of the current report; none when there is none.
TQvControl* FindComponentByPath(const TQvReport* owner, const TText& path);
/// The names of the controls and data objects of the owner's document that `accept` takes.
TStringList GetComponentNames(const TQvReport& owner, const std::function<bool(const TQvControl&)>& accept);

/// Puts the data sets on the current report's dialog and data pages into its data list.
void RegisterDialogDataSets();

}  // namespace qv
