/*
 * Presents a widget's font as an Automation font object. Nothing about the font is cached: a
 * getter reads the widget's current font, and a setter copies that font, changes one attribute and
 * gives the copy back to the widget. The character set is kept apart, as a dynamic property of the
 * widget. Assigning a foreign font object copies it property by property through late-bound calls
 * to such a view.
 */
#include "server/widget_font.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QFontInfo>
#include <QPointer>
#include <QWidget>

#include "platform/automation/auto_object.h"
#include "platform/automation/dispatch_client.h"
#include "platform/automation/font_properties.h"
#include "platform/graphics/font.h"

namespace qv {
namespace {

// CY is a fixed-point number with four decimals: 10.5 points are stored as 105000.
constexpr double kUnitsPerPoint = 10000;
/// Qt's fonts have no character set, so the widget carries it.
constexpr auto kCharsetProperty = "fontCharset";

class TWidgetFont final : public TAutoObject<IFontProperties> {
public:
    explicit TWidgetFont(QWidget& widget) : TAutoObject(StandardTypeLibrary()), FWidget(&widget) {}

    HRESULT Get_Name(BSTR* value) override { return Read(value, &QFont::family); }
    HRESULT Set_Name(BSTR value) override {
        // Replaces the whole family list by one name, so fallback families set earlier do not
        // survive.
        return Change([&](QFont& font) { font.setFamilies({WideOf(value)}); });
    }
    HRESULT Get_Size(CY* value) override {
        // QFont answers -1 for the point size of a font that was set in pixels. QFontInfo gives
        // the size of the font really in use.
        return Read(value,
                    [](const QFont& font) { return CY{std::llround(QFontInfo(font).pointSizeF() * kUnitsPerPoint)}; });
    }
    HRESULT Set_Size(CY value) override {
        // Qt accepts point sizes above zero only, so zero and negative values are refused before
        // they reach it.
        return value.Scaled > 0 ? Change(&QFont::setPointSizeF, static_cast<double>(value.Scaled) / kUnitsPerPoint)
                                : E_INVALIDARG;
    }
    HRESULT Get_Bold(VARIANT_BOOL* value) override { return Read(value, &QFont::bold); }
    // Qt keeps boldness as a weight, so either value here overwrites a weight set before through
    // Set_Weight.
    HRESULT Set_Bold(VARIANT_BOOL value) override { return Change(&QFont::setBold, value != VARIANT_FALSE); }
    HRESULT Get_Italic(VARIANT_BOOL* value) override { return Read(value, &QFont::italic); }
    HRESULT Set_Italic(VARIANT_BOOL value) override { return Change(&QFont::setItalic, value != VARIANT_FALSE); }
    HRESULT Get_Underline(VARIANT_BOOL* value) override { return Read(value, &QFont::underline); }
    HRESULT Set_Underline(VARIANT_BOOL value) override { return Change(&QFont::setUnderline, value != VARIANT_FALSE); }
    HRESULT Get_Strikethrough(VARIANT_BOOL* value) override { return Read(value, &QFont::strikeOut); }
    HRESULT Set_Strikethrough(VARIANT_BOOL value) override {
        return Change(&QFont::setStrikeOut, value != VARIANT_FALSE);
    }
    HRESULT Get_Weight(std::int16_t* value) override { return Read(value, &QFont::weight); }
    HRESULT Set_Weight(std::int16_t value) override {
        // Weights outside Qt's range are moved to its nearest end, Thin or Black, and not refused.
        return Change(&QFont::setWeight, static_cast<QFont::Weight>(std::clamp<int>(value, QFont::Thin, QFont::Black)));
    }
    HRESULT Get_Charset(std::int16_t* value) override {
        return Produce(value, [this] {
            const QVariant charset = Widget().property(kCharsetProperty);
            return charset.isValid() ? charset.toInt() : kDefaultCharset;
        });
    }
    HRESULT Set_Charset(std::int16_t value) override {
        return Guard([&] { Widget().setProperty(kCharsetProperty, value); });
    }

private:
    QWidget& Widget() const {
        // The QPointer becomes null by itself when the widget is deleted, which may happen while a
        // host still holds this object.
        if (!FWidget) {
            throw EAutomationError(E_UNEXPECTED);
        }
        return *FWidget;
    }

    template <class Out, class Get>
    HRESULT Read(Out* out, Get get) const {
        return Produce(out, [&] { return std::invoke(get, Widget().font()); });
    }

    template <class Set, class... Arguments>
    HRESULT Change(Set set, Arguments... arguments) {
        return Guard([&] {
            QFont font = Widget().font();
            std::invoke(set, font, arguments...);
            // Changing the copy has no effect on the widget until it is set. If the setter raises,
            // the widget keeps its old font.
            Widget().setFont(font);
        });
    }

    QPointer<QWidget> FWidget;
};

}  // namespace

TRef<IFontDisp> MakeWidgetFont(QWidget& widget) {
    return MakeObject<TWidgetFont>(widget);
}

void AssignWidgetFont(QWidget& widget, IFontDisp* source) {
    if (!source) {
        return;
    }
    const TDispatch from{TRef(source)};
    const TDispatch to(MakeWidgetFont(widget));
    // The type library's member table drives the copy. Picking the put entries passes over
    // read-only properties, and the same id then serves to read from the source and to write to
    // the target.
    for (const TMember& member : StandardTypeLibrary().Get(IFontDisp::kIid).Members) {
        if (member.Kind == DISPATCH_PROPERTYPUT) {
            to.Invoke(member.Id, DISPATCH_PROPERTYPUT, {from.Invoke(member.Id, DISPATCH_PROPERTYGET, {})});
        }
    }
}

}  // namespace qv
