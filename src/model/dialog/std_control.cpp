/*
 * Connects a dialog control object to its Qt widget: look, streaming, properties and clicks.
 * Colour and font are kept in the object and pushed to the widget, whereas the enabled state lives
 * in the widget alone. A click arrives at ClickHandler, which runs the object's script only on an
 * active form. Nearly everything here goes through Control(), so a derived constructor must call
 * AttachControl before it uses a setter or RouteMouseClicks.
 */
#include "model/dialog/std_control.h"

#include <functional>
#include <utility>

#include <QMouseEvent>
#include <QWidget>

#include "model/designer_link.h"
#include "model/property_table.h"
#include "model/report_context.h"
#include "model/script_binding.h"
#include "platform/graphics/font_resolver.h"
#include "platform/prompts.h"
#include "platform/stream.h"
#include "widgets/font_dialog.h"

namespace qv {
namespace {

// Turns mouse releases on a widget into a callback. It is a child of that widget, which therefore
// deletes it; whatever the callback captures must live as long as the widget.
class TClickWatcher final : public QObject {
public:
    TClickWatcher(QWidget& surface, std::function<void()> onClick) : QObject(&surface), FOnClick(std::move(onClick)) {
        surface.installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* surface = static_cast<QWidget*>(watched);
        // A filter sees mouse events before the widget discards them, so the disabled state has to
        // be tested here.
        if (event->type() == QEvent::MouseButtonRelease && surface->isEnabled()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Dragging off the widget before releasing cancels the click.
            if (mouse->button() == Qt::LeftButton && surface->rect().contains(mouse->pos())) {
                FOnClick();
            }
        }
        // The event is only observed; the widget still gets it.
        return false;
    }

    std::function<void()> FOnClick;
};

/// While a report runs the widget follows at once; in the designer only the object moves.
void BindLiveGeometry(TQvPropTable& table, const TText& name) {
    // Copied because the new binding replaces the entry under the same name yet still calls the
    // old setter. The name must already be bound, as the result is dereferenced.
    const TQvPropTable::TAccessor inherited = *table.FindAccessor(name);
    table.Bind<TQvControl>(name, inherited.Get, [set = inherited.Set](TQvControl& control, const TVariant& value) {
        set(control, value);
        if (RunMode()) {
            control.Control()->setGeometry(control.ViewRect().ToQt());
        }
    });
}

}  // namespace

void TQvStdControl::AttachControl(std::unique_ptr<QWidget> widget, TSize size, TColor color) {
    SetControl(std::move(widget));
    Width = size.Width;
    Height = size.Height;
    Control()->resize(Width, Height);
    // Assigned directly: SetFont below applies the colours anyway and then lets the derived class
    // react through FontChanged.
    FColor = color;
    SetFont(FFont);
}

void TQvStdControl::RouteMouseClicks(QWidget& surface) {
    new TClickWatcher(surface, [this] { ClickHandler(); });
}

void TQvStdControl::SetColor(TColor color) {
    FColor = color;
    ApplyColors();
}

void TQvStdControl::SetFont(const TFont& font) {
    FFont = font;
    // The widget gets the font before FontChanged, because an override may measure text with it,
    // as the label does.
    Control()->setFont(ToQFont(FFont.ToLogFont()));
    ApplyColors();
    FontChanged();
}

void TQvStdControl::ApplyColors() {
    // Starts from an empty palette, so with kColorNone the background roles stay unset and are
    // inherited instead of keeping the previous colour.
    QPalette palette;
    if (FColor != kColorNone) {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            palette.setColor(role, ToQColor(FColor));
        }
    }
    // The disabled group is left out, so a disabled control keeps the usual greyed text.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, ToQColor(FFont.Color));
        palette.setColor(QPalette::Inactive, role, ToQColor(FFont.Color));
    }
    Control()->setPalette(palette);
    // A control in the face colour lets the colour of its form through.
    Control()->setAutoFillBackground(FColor != kColorButtonFace && FColor != kColorNone);
}

bool TQvStdControl::IsOnActiveForm() const {
    return Control()->parentWidget() != &DialogForm();
}

// Staying idle on the hidden form counts as success, hence true.
bool TQvStdControl::ClickHandler() {
    if (!IsOnActiveForm()) {
        return true;
    }
    return RunReportingErrors([this] {
        SetCurrentObject(this);
        TStringList compiled;
        ReportInterpreter().PrepareScript(Script, compiled, ScriptErrors());
        ReportInterpreter().DoScript(std::move(compiled));
    });
}

void TQvStdControl::LoadFromStream(TStream& stream) {
    TQvControl::LoadFromStream(stream);
    // Stored without applying; SetFont at the end of the record brings colour and font to the
    // widget together.
    FColor = stream.ReadInteger();
    Control()->setEnabled(stream.ReadBoolean());
    TFont font;
    ReadFontFromStream(stream, font);
    SetFont(font);
}

void TQvStdControl::SaveToStream(TStream& stream) const {
    TQvControl::SaveToStream(stream);
    stream.WriteInteger(FColor);
    stream.WriteBoolean(Control()->isEnabled());
    WriteFontToStream(stream, FFont);
}

void TQvStdControl::Edit() {
    EditObjectText(this);
}

bool TQvStdControl::EditStrings(TStringList& lines) const {
    // The editor opens even for a protected object, so its lines can be viewed, but the result is
    // then refused.
    return DesignerLink().EditLines(lines) && (DesignFlags & kDontModify) == 0;
}

// Starts from this control's font but applies the choice to the whole selection, skipping
// protected objects and views that are not dialog controls. Without a designer, or when the dialog
// is cancelled, it leaves before BeforeChange, so no change is begun that AfterChange would not
// close.
void TQvStdControl::EditFont() const {
    TQvDesigner* designer = CurrentDesigner();
    TFont font = FFont;
    if (!designer || !ChooseFont(font)) {
        return;
    }
    designer->BeforeChange();
    for (TQvView* view : designer->GetSelection()) {
        auto* control = dynamic_cast<TQvStdControl*>(view);
        if (control && (control->DesignFlags & kDontModify) == 0) {
            control->SetFont(font);
        }
    }
    designer->AfterChange();
}

void TQvStdControl::DefineProperties(TQvPropTable& table) const {
    using TSelf = TQvStdControl;
    TQvControl::DefineProperties(table);
    table.AddProperty("Color", kPropColor, "颜色");
    table.AddProperty("Enabled", kPropBoolean, "是否可用");
    table.AddFontProperties("设置字体", [](TQvObject& self) { static_cast<TSelf&>(self).EditFont(); });
    table.AddProperty("OnClick", kPropLongText, "事件脚本", [](TQvObject& self) { static_cast<TSelf&>(self).Edit(); });

    // Must follow the inherited DefineProperties, which supplies the accessors that are wrapped
    // here.
    for (const char* name : {"LEFT", "TOP", "WIDTH", "HEIGHT"}) {
        BindLiveGeometry(table, name);
    }
    table.Bind<TSelf>("COLOR", &TSelf::Color,
                      [](TSelf& self, const TVariant& value) { self.SetColor(value.ToInteger()); });
    table.Bind<TSelf>(
        "ENABLED", [](TSelf& self) { return self.Control()->isEnabled(); },
        [](TSelf& self, const TVariant& value) { self.Control()->setEnabled(value.ToBoolean()); });
    BindFontProps(
        table, [](TQvObject& self) { return static_cast<TSelf&>(self).Font(); },
        [](TQvObject& self, const TFont& font) { static_cast<TSelf&>(self).SetFont(font); });
    table.BindMethod<TSelf>("SETFOCUS", [](TSelf& self, const TQvMethodArgs&) {
        // Widgets that take no focus, such as a plain QLabel, ignore the call.
        if (self.Control()->focusPolicy() != Qt::NoFocus) {
            self.Control()->setFocus();
        }
    });
}

}  // namespace qv
