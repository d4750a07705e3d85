// The buttons of a dialog page: the push button, the check box and the radio button.
#pragma once

#include <cstdint>

#include "model/dialog/static_controls.h"
#include "model/dialog/std_control.h"

class QAbstractButton;
class QShortcut;

namespace qv {

/// Scripts may set other numbers too; every one but mrNone closes the form.
enum class TModalResult : std::int16_t { mrNone, mrOk, mrCancel };

/// What the three share: a caption.
class TQvCaptionedButton : public TQvStdControl {
public:
    TText Caption() const;
    void SetCaption(const TText& caption);

protected:
    QAbstractButton& Button() const;
};

class TQvButtonControl final : public TQvCaptionedButton {
public:
    static const TQvClass kClass;

    TQvButtonControl();
    const TQvClass& Class() const override { return kClass; }
    TText BaseName() const override { return "Button"; }

    /// Also makes it the default button for mrOk and the cancel button for mrCancel, and neither otherwise.
    void SetModalResult(TModalResult result);
    /// The button that Enter presses.
    bool Default() const;
    void SetDefault(bool isDefault);
    /// The button that Escape presses.
    bool Cancel() const;
    void SetCancel(bool isCancel);

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

private:
    void DefineProperties(TQvPropTable& table) const override;
    void Press();

    TModalResult FModalResult = TModalResult::mrNone;
    QShortcut* FEscape;  // the widget's child
};

/// A button that is checked or not.
class TQvToggleControl : public TQvCaptionedButton {
public:
    bool Checked() const;
    void SetChecked(bool checked);
    /// The side of the mark on which the caption stands.
    TAlignment Alignment() const;
    void SetAlignment(TAlignment alignment);

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

protected:
    TQvToggleControl(std::unique_ptr<QAbstractButton> button, TSize size);
    void DefineProperties(TQvPropTable& table) const override;
};

class TQvCheckBoxControl final : public TQvToggleControl {
public:
    static const TQvClass kClass;

    TQvCheckBoxControl();
    const TQvClass& Class() const override { return kClass; }
    TText BaseName() const override { return "CheckBox"; }
};

/// The radio buttons of one page exclude each other.
class TQvRadioButtonControl final : public TQvToggleControl {
public:
    static const TQvClass kClass;

    TQvRadioButtonControl();
    const TQvClass& Class() const override { return kClass; }
    TText BaseName() const override { return "RadioButton"; }

private:
    void UncheckOthers() const;
};

}  // namespace qv
