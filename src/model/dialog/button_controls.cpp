/*
 * Wraps Qt buttons as report objects whose caption and checked state live in the widget itself.
 * Constructors must call AttachControl before they use Button(), which casts the attached control.
 * A click on a push button goes through Press, which sets the form's result, runs the click
 * handler and then may close the form; check boxes and radio buttons just run the handler. Loading
 * goes through the setters, in the order in which saving wrote the fields.
 */
#include "model/dialog/button_controls.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include "model/property_table.h"
#include "model/report.h"
#include "platform/stream.h"

namespace qv {
namespace {

/// The buttons of all pages share the hidden form, so the parent widget cannot tell which belong together.
class TLoneRadioButton final : public QRadioButton {
public:
    TLoneRadioButton() { setAutoExclusive(false); }

private:
    // Without auto-exclusion Qt toggles on a click, so a second click would uncheck the chosen
    // button.
    void nextCheckState() override { setChecked(true); }
};

}  // namespace

QAbstractButton& TQvCaptionedButton::Button() const {
    return *static_cast<QAbstractButton*>(Control());
}

TText TQvCaptionedButton::Caption() const {
    return TText(Button().text());
}

void TQvCaptionedButton::SetCaption(const TText& caption) {
    Button().setText(caption.Wide());
}

// The push button

const TQvClass TQvButtonControl::kClass{"TQvButtonControl", 1237, 1621, CreateView<TQvButtonControl>};

TQvButtonControl::TQvButtonControl() {
    auto button = std::make_unique<QPushButton>(BaseName().Wide());
    // An auto-default button in a dialog becomes the default when it gets the focus, which would
    // override the choice made by SetDefault.
    button->setAutoDefault(false);
    // The button owns the shortcut. The lambda fetches the button at the key press, since the
    // control is not attached yet at this point.
    FEscape = new QShortcut(Qt::Key_Escape, button.get(), [this] { Button().click(); });
    FEscape->setEnabled(false);
    AttachControl(std::move(button), {75, 25}, kColorButtonFace);
    QObject::connect(&Button(), &QAbstractButton::clicked, Control(), [this] { Press(); });
}

// With mrOk the form's result is 1 while the handler runs, and done(1) closes the form afterwards.
// If the handler returns false on a visible form, or the script sets the result to 0, the form
// stays open. The second visibility test skips done when the script has already closed the form.
void TQvButtonControl::Press() {
    auto* form = qobject_cast<QDialog*>(Control()->parentWidget());
    if (!form) {
        return;
    }
    // The script sees the result as pending, and may keep the form open with MODALRESULT := mrNone.
    form->setResult(static_cast<int>(FModalResult));
    if (!ClickHandler() && form->isVisible()) {
        form->setResult(static_cast<int>(TModalResult::mrNone));
    }
    if (form->result() != static_cast<int>(TModalResult::mrNone) && form->isVisible()) {
        form->done(form->result());
    }
}

// Overwrites both flags: mrCancel, for instance, turns the default off and Escape on. A script
// that wants another combination must set Default or Cancel afterwards.
void TQvButtonControl::SetModalResult(TModalResult result) {
    FModalResult = result;
    SetDefault(result == TModalResult::mrOk);
    SetCancel(result == TModalResult::mrCancel);
}

bool TQvButtonControl::Default() const {
    return static_cast<QPushButton&>(Button()).isDefault();
}

void TQvButtonControl::SetDefault(bool isDefault) {
    static_cast<QPushButton&>(Button()).setDefault(isDefault);
}

bool TQvButtonControl::Cancel() const {
    return FEscape->isEnabled();
}

void TQvButtonControl::SetCancel(bool isCancel) {
    FEscape->setEnabled(isCancel);
}

void TQvButtonControl::LoadFromStream(TStream& stream) {
    TQvStdControl::LoadFromStream(stream);
    SetCaption(stream.ReadString());
    // Default and Cancel are not in the stream; the setter derives them again from the result.
    SetModalResult(static_cast<TModalResult>(stream.ReadSmallInt()));
}

void TQvButtonControl::SaveToStream(TStream& stream) const {
    TQvStdControl::SaveToStream(stream);
    stream.WriteString(Caption());
    stream.WriteValue(FModalResult);
}

void TQvButtonControl::DefineProperties(TQvPropTable& table) const {
    using TSelf = TQvButtonControl;
    TQvStdControl::DefineProperties(table);
    table.AddProperty("Cancel", kPropScriptOnly);
    table.AddProperty("Caption", kPropText);
    table.AddProperty("Default", kPropScriptOnly);
    table.AddEnumProperty("ModalResult", "mrNone;mrOk;mrCancel", {}, {0, 1, 2});
    table.BindSetter("CANCEL", &TSelf::Cancel, &TSelf::SetCancel);
    table.BindSetter("CAPTION", &TSelf::Caption, &TSelf::SetCaption);
    table.BindSetter("DEFAULT", &TSelf::Default, &TSelf::SetDefault);
    table.BindSetter("MODALRESULT", &TSelf::FModalResult, &TSelf::SetModalResult);
}

// The check box and the radio button

TQvToggleControl::TQvToggleControl(std::unique_ptr<QAbstractButton> button, TSize size) {
    AttachControl(std::move(button), size, kColorButtonFace);
    // Qt emits clicked for a user's click but not for setChecked, so loading or a script's
    // assignment does not run the handler.
    QObject::connect(&Button(), &QAbstractButton::clicked, Control(), [this] { ClickHandler(); });
}

bool TQvToggleControl::Checked() const {
    return Button().isChecked();
}

void TQvToggleControl::SetChecked(bool checked) {
    Button().setChecked(checked);
}

TAlignment TQvToggleControl::Alignment() const {
    return Button().isRightToLeft() ? TAlignment::taLeftJustify : TAlignment::taRightJustify;
}

void TQvToggleControl::SetAlignment(TAlignment alignment) {
    Button().setLayoutDirection(alignment == TAlignment::taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

void TQvToggleControl::LoadFromStream(TStream& stream) {
    TQvStdControl::LoadFromStream(stream);
    SetAlignment(static_cast<TAlignment>(stream.ReadByte()));
    SetChecked(stream.ReadBoolean());
    SetCaption(stream.ReadString());
}

void TQvToggleControl::SaveToStream(TStream& stream) const {
    TQvStdControl::SaveToStream(stream);
    stream.WriteValue(Alignment());
    stream.WriteBoolean(Checked());
    stream.WriteString(Caption());
}

void TQvToggleControl::DefineProperties(TQvPropTable& table) const {
    using TSelf = TQvToggleControl;
    TQvStdControl::DefineProperties(table);
    table.AddEnumProperty("Alignment", "taLeftJustify;taRightJustify", {}, {0, 1});
    table.AddProperty("Checked", kPropBoolean);
    table.AddProperty("Caption", kPropText);
    table.BindSetter("ALIGNMENT", &TSelf::Alignment, &TSelf::SetAlignment);
    table.BindSetter("CHECKED", &TSelf::Checked, &TSelf::SetChecked);
    table.BindSetter("CAPTION", &TSelf::Caption, &TSelf::SetCaption);
}

const TQvClass TQvCheckBoxControl::kClass{"TQvCheckBoxControl", 1344, 1760, CreateView<TQvCheckBoxControl>};

TQvCheckBoxControl::TQvCheckBoxControl() : TQvToggleControl(std::make_unique<QCheckBox>(), {97, 17}) {
    // Set here and not in the base constructor, where the virtual BaseName would not yet reach
    // this class.
    SetCaption(BaseName());
}

const TQvClass TQvRadioButtonControl::kClass{"TQvRadioButtonControl", 1604, 2116, CreateView<TQvRadioButtonControl>};

TQvRadioButtonControl::TQvRadioButtonControl() : TQvToggleControl(std::make_unique<TLoneRadioButton>(), {113, 17}) {
    SetCaption(BaseName());
    // Unlike clicked, toggled also reports a change made by SetChecked, so a script that checks a
    // button excludes the others too. Unchecking them emits toggled with false, which the test
    // ignores, so the calls do not go round in circles.
    QObject::connect(&Button(), &QAbstractButton::toggled, Control(), [this](bool checked) {
        if (checked && Report) {
            UncheckOthers();
        }
    });
}

void TQvRadioButtonControl::UncheckOthers() const {
    for (const auto& view : Report->Objects) {
        auto* other = dynamic_cast<TQvRadioButtonControl*>(view.get());
        if (other && other != this) {
            other->SetChecked(false);
        }
    }
}

}  // namespace qv
