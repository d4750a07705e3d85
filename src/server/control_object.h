// TControlObject is what the viewer and the designer control have in common: an engine, a form with its standard
// properties and events, object safety and class information. It owns the engine and the form. `I` is the control's
// dual interface and `Events` its event interface.
#pragma once

#include <functional>
#include <memory>

#include <QLayout>
#include <QPointer>

#include "engine/automation/engine_core.h"
#include "platform/automation/auto_object.h"
#include "platform/automation/connection_points.h"
#include "server/control_form.h"
#include "server/control_types.h"
#include "server/widget_font.h"

namespace qv {

// Most members are one line: they name a getter, setter or field of TControlForm and leave the
// rest to ReadForm, ChangeForm or SetFormField. Those fetch the form inside Do or Give, which hold
// a reference to the control and turn exceptions into a status. Further members of a derived
// control should take the same route, since Form() raises once the host has closed the window.
template <class I, class Events>
class TControlObject
    : public TAutoObject<I, IOleWindow, IProvideClassInfo2, ISupportErrorInfo, TObjectSafety, TConnectionPoints> {
public:
    // `classId` is kept by reference, so it must outlive the control. The connection point is made
    // in a base class that is complete by now, and the form keeps a pointer to it until Discard.
    explicit TControlObject(const GUID& classId)
        : TControlObject::TAutoObject(ControlTypeLibrary()),
          FClassId(classId),
          FForm(new TControlForm(this->AddConnectionPoint(Events::kIid, TSinkLimit::One))) {}

    HRESULT Get_ReportEngine(IQvRptEngine** value) final {
        // Does not touch the form, so the engine can still be had after the window has gone.
        return Give(value, [this] { return FEngine->Interface(); });
    }

    HRESULT Get_Visible(VARIANT_BOOL* value) final {
        // isHidden and not isVisible: a control whose parent window is not showing still reads as
        // visible unless it was hidden itself.
        return ReadForm(value, [](TControlForm& form) { return !form.isHidden(); });
    }
    HRESULT Set_Visible(VARIANT_BOOL value) final {
        // Any value but zero counts as true, so a host may pass 1 as well as VARIANT_TRUE, which
        // is -1.
        return ChangeForm(&TControlForm::setVisible, value != VARIANT_FALSE);
    }
    HRESULT Get_AutoScroll(VARIANT_BOOL* value) final { return ReadForm(value, &TControlForm::AutoScroll); }
    HRESULT Set_AutoScroll(VARIANT_BOOL value) final {
        return ChangeForm(&TControlForm::SetAutoScroll, value != VARIANT_FALSE);
    }
    HRESULT Get_AutoSize(VARIANT_BOOL* value) final { return ReadForm(value, &TControlForm::AutoSize); }
    HRESULT Set_AutoSize(VARIANT_BOOL value) final {
        return ChangeForm(&TControlForm::SetAutoSize, value != VARIANT_FALSE);
    }
    HRESULT Get_AxBorderStyle(TxActiveFormBorderStyle* value) final {
        return ReadForm(value, &TControlForm::AxBorderStyle);
    }
    HRESULT Set_AxBorderStyle(TxActiveFormBorderStyle value) final {
        return ChangeForm(&TControlForm::SetAxBorderStyle, value);
    }
    HRESULT Get_Caption(BSTR* value) final { return ReadForm(value, &TControlForm::windowTitle); }
    HRESULT Set_Caption(BSTR value) final {
        // The text is converted inside the body, so that a failure there becomes a status too.
        // Capturing `value` by reference is enough because the body runs before this returns.
        return ChangeForm([&](TControlForm& form) { form.setWindowTitle(WideOf(value)); });
    }
    HRESULT Get_Color(OLE_COLOR* value) final { return ReadForm(value, &TControlForm::Color); }
    HRESULT Set_Color(OLE_COLOR value) final { return ChangeForm(&TControlForm::SetColor, value); }
    HRESULT Get_Font(IFontDisp** value) final { return ReadForm(value, MakeWidgetFont); }
    HRESULT Set_Font(IFontDisp* value) final { return ChangeForm(AssignWidgetFont, value); }
    // Setting the font by value and by reference come to the same thing here.
    HRESULT SetRef_Font(IFontDisp* value) final { return Set_Font(value); }
    HRESULT Get_KeyPreview(VARIANT_BOOL* value) final { return ReadForm(value, &TControlForm::KeyPreview); }
    HRESULT Set_KeyPreview(VARIANT_BOOL value) final { return SetFormField(&TControlForm::KeyPreview, value); }
    HRESULT Get_PixelsPerInch(std::int32_t* value) final { return ReadForm(value, &TControlForm::PixelsPerInch); }
    HRESULT Set_PixelsPerInch(std::int32_t value) final { return SetFormField(&TControlForm::PixelsPerInch, value); }
    HRESULT Get_PrintScale(TxPrintScale* value) final { return ReadForm(value, &TControlForm::PrintScale); }
    HRESULT Set_PrintScale(TxPrintScale value) final { return SetFormField(&TControlForm::PrintScale, value); }
    HRESULT Get_Scaled(VARIANT_BOOL* value) final { return ReadForm(value, &TControlForm::Scaled); }
    HRESULT Set_Scaled(VARIANT_BOOL value) final { return SetFormField(&TControlForm::Scaled, value); }
    HRESULT Get_Active(VARIANT_BOOL* value) final { return ReadForm(value, &TControlForm::Active); }
    HRESULT Get_DropTarget(VARIANT_BOOL* value) final { return ReadForm(value, &TControlForm::acceptDrops); }
    HRESULT Set_DropTarget(VARIANT_BOOL value) final {
        return ChangeForm(&TControlForm::setAcceptDrops, value != VARIANT_FALSE);
    }
    HRESULT Get_HelpFile(BSTR* value) final { return ReadForm(value, &TControlForm::HelpFile); }
    HRESULT Set_HelpFile(BSTR value) final {
        return ChangeForm([&](TControlForm& form) { form.HelpFile = WideOf(value); });
    }
    HRESULT Get_ScreenSnap(VARIANT_BOOL* value) final { return ReadForm(value, &TControlForm::ScreenSnap); }
    HRESULT Set_ScreenSnap(VARIANT_BOOL value) final { return SetFormField(&TControlForm::ScreenSnap, value); }
    HRESULT Get_SnapBuffer(std::int32_t* value) final { return ReadForm(value, &TControlForm::SnapBuffer); }
    HRESULT Set_SnapBuffer(std::int32_t value) final { return SetFormField(&TControlForm::SnapBuffer, value); }
    HRESULT Get_AlignDisabled(VARIANT_BOOL* value) final {
        // The layout is the one that the form's constructor gave its client; nothing here replaces
        // it, and a control must not remove it.
        return ReadForm(value, [](TControlForm& form) { return !form.Client().layout()->isEnabled(); });
    }
    // Unlike Visible, this follows the parents: it reads false while a parent is disabled, even
    // after Set_Enabled with true.
    HRESULT Get_Enabled(VARIANT_BOOL* value) final { return ReadForm(value, &TControlForm::isEnabled); }
    HRESULT Set_Enabled(VARIANT_BOOL value) final {
        return ChangeForm(&TControlForm::setEnabled, value != VARIANT_FALSE);
    }
    /// The form is no dock site.
    HRESULT Get_VisibleDockClientCount(std::int32_t* value) final { return Answer(value, 0); }

    HRESULT GetWindow(void** window) final {
        // The caller gets a QWidget pointer behind the void pointer. The cast comes first because
        // the receiver will read it as QWidget and not as TControlForm. The form keeps its owner.
        return ClearOuts(window) ? Do([&] { *window = static_cast<QWidget*>(&Form()); }) : E_POINTER;
    }
    /// The controls have no context help.
    HRESULT ContextSensitiveHelp(std::int32_t /*enter*/) final { return E_NOTIMPL; }

    // The class id given to the constructor must be that of a class listed in ControlTypeLibrary.
    HRESULT GetClassInfo(ITypeInfo** info) final { return HandOutTypeInfo(ControlTypeLibrary().Find(FClassId), info); }
    HRESULT GetGUID(std::uint32_t kind, GUID* guid) final {
        // The default event interface is the one kind of id that can be asked for.
        return kind == GUIDKIND_DEFAULT_SOURCE_DISP_IID ? Answer(guid, Events::kIid) : E_INVALIDARG;
    }
    HRESULT InterfaceSupportsErrorInfo(const GUID& iid) final { return iid == I::kIid ? S_OK : S_FALSE; }

protected:
    /// The form goes before the engine, so that nothing in it sees the report go.
    ~TControlObject() override {
        // Empty when the host has already deleted the window. The body runs before the members are
        // destroyed, so the engine still exists here.
        if (FForm) {
            FForm->Discard();
        }
    }

    TEngineCore& Engine() const { return *FEngine; }
    TQvReport& Report() const { return FEngine->Report; }
    /// Raises when the host has deleted the window.
    TControlForm& Form() const {
        // Call this inside Do or Give, where the error becomes a status; outside them it would
        // leave a COM member as an exception.
        if (!FForm) {
            throw EError("控件的窗口已经关闭!");
        }
        return *FForm;
    }

    /// The body of a member: a failure becomes a status with error information. The control lives until it returns.
    template <class Body>
    HRESULT Do(Body&& body) {
        // The body may fire an event whose sink releases the last reference. This one keeps the
        // object until the result has been made.
        const TRef<I> self(this);
        return Guard(body, TFailureReport::WithMessage);
    }

    /// The same for a member whose out argument is what `compute` returns.
    template <class Out, class Compute>
    HRESULT Give(Out* out, Compute&& compute) {
        const TRef<I> self(this);
        return Produce(out, compute, TFailureReport::WithMessage);
    }

    // `read` may be a member function, a data member or a free function that takes the form;
    // std::invoke handles all three.
    template <class Out, class Read>
    HRESULT ReadForm(Out* out, Read read) {
        return Give(out, [&] { return std::invoke(read, Form()); });
    }

    // The arguments are copied, and the body that refers to them ends before this returns.
    template <class Change, class... Arguments>
    HRESULT ChangeForm(Change change, Arguments... arguments) {
        return Do([&] { std::invoke(change, Form(), arguments...); });
    }

    template <class Field, class Value>
    HRESULT SetFormField(Field TControlForm::*field, Value value) {
        // For the bool fields the cast makes true of anything but zero: VARIANT_TRUE, -1, is
        // stored as true. Storing has no further effect here; KeyPreview, for one, is read at the
        // next key.
        return Do([&] { Form().*field = static_cast<Field>(value); });
    }

private:
    void BeforeDelete() noexcept final {
        if (FForm) {
            // Fired from here and not through Discard, which cuts the form off from its events
            // before it goes. Fire ignores a sink's failure, as this noexcept member needs.
            FForm->Fire(Events::OnDestroy);
        }
    }

    const GUID& FClassId;
    // Declared ahead of the form, so it is created before it and destroyed after the destructor's
    // body has discarded it.
    const std::shared_ptr<TEngineCore> FEngine = TEngineCore::Create();
    // Becomes null by itself when the host deletes the window. It does not delete the form, which
    // is why the destructor must.
    QPointer<TControlForm> FForm;
};

}  // namespace qv
