/*
 * Carries out access by name for scripts and the inspector. A call looks the name up in a table
 * shared by the objects of one class, then runs the accessor or method found on the object itself.
 * The Bind functions fill such tables with entries that change a copy of a font or list and hand
 * it back whole. ResolveObjectProperty turns dotted text into the object and property name that
 * such a call needs.
 */
#include "model/object.h"

#include <map>
#include <typeindex>

#include "model/property_table.h"
#include "model/report.h"
#include "model/report_context.h"
#include "model/script_binding.h"
#include "platform/graphics/font.h"
#include "platform/number_format.h"

namespace qv {
namespace {

struct TFontProp {
    const char* Name;
    TVariant (*Get)(const TFont&);
    void (*Set)(TFont&, const TVariant&);
};

constexpr TFontProp kFontProps[] = {
    {"FONT.NAME", [](const TFont& font) -> TVariant { return font.Name; },
     [](TFont& font, const TVariant& value) { font.Name = value.ToText(); }},
    {"FONT.SIZE", [](const TFont& font) -> TVariant { return font.Size(); },
     [](TFont& font, const TVariant& value) { font.SetSize(value.ToInteger()); }},
    {"FONT.STYLE", [](const TFont& font) -> TVariant { return FontStyleToStored(font.Style); },
     [](TFont& font, const TVariant& value) { font.Style = FontStyleFromStored(value.ToInteger()); }},
    {"FONT.COLOR", [](const TFont& font) -> TVariant { return font.Color; },
     [](TFont& font, const TVariant& value) { font.Color = value.ToInteger(); }},
};

// True for "Page2" but not for "Page" or "PageTotal", which stay ordinary object names. The size
// test comes first because name[4] is read next.
bool IsPageReference(const TText& name) {
    return name.Size() > 4 && name[4] >= '0' && name[4] <= '9' && SameText(name.Sub(0, 4), "PAGE");
}

TQvObject* FindNamedObject(const TText& name) {
    TQvReport* report = CurReport();
    if (!report) {
        return nullptr;
    }
    if (!IsPageReference(name)) {
        return report->FindObject(name);
    }
    const std::vector<TQvReport*> pages = report->GetAllPages();
    // Pages count from 1 in text: "Page2" gives index 1, while "Page0" gives -1, which CheckedAt
    // rejects.
    return CheckedAt(pages, std::int64_t{StrToInt(name.Sub(4))} - 1);
}

}  // namespace

void TQvObject::SetPropValue(const TText& name, const TVariant& value) {
    const TQvPropTable::TAccessor* accessor = Properties().FindAccessor(name);
    // A property bound without a setter is skipped quietly, like an unknown name.
    if (accessor && accessor->Set) {
        accessor->Set(*this, value);
    }
}

TVariant TQvObject::GetPropValue(const TText& name) {
    const TQvPropTable::TAccessor* accessor = Properties().FindAccessor(name);
    return accessor ? accessor->Get(*this) : TVariant::Null();
}

TVariant TQvObject::DoMethod(const TText& name, const TVariant& p1, const TVariant& p2, const TVariant& p3) {
    const TQvPropTable::TMethod* method = Properties().FindMethod(name);
    return method ? (*method)(*this, {p1, p2, p3}) : TVariant::Null();
}

// Builds the table on first use, keyed by the dynamic class. A base constructor must not call
// this, because typeid does not see the final class there.
const TQvPropTable& TQvObject::Properties() const {
    static std::map<std::pair<std::type_index, int>, TQvPropTable> tables;
    // std::map does not move its entries, so a reference returned earlier outlasts later
    // insertions.
    const auto [entry, isNew] = tables.try_emplace({typeid(*this), PropertySet()});
    if (isNew) {
        DefineProperties(entry->second);
    }
    return entry->second;
}

const TQvPropRec* TQvObject::FindProperty(const TText& name) const {
    return Properties().FindProperty(name);
}

void TQvObject::RefreshProperties() {
    for (const TQvPropRec& property : Properties().Records()) {
        SetPropValue(property.Name, GetPropValue(property.Name));
    }
}

void BindFontProps(TQvPropTable& table, TFont (*getFont)(TQvObject&), void (*setFont)(TQvObject&, const TFont&)) {
    for (const TFontProp& part : kFontProps) {
        table.Bind<TQvObject>(
            part.Name, [=](TQvObject& object) { return part.Get(getFont(object)); },
            [=](TQvObject& object, const TVariant& value) {
                // getFont returns a copy, so the other parts keep their values and setFont
                // receives one whole font.
                TFont font = getFont(object);
                part.Set(font, value);
                setFont(object, font);
            });
    }
}

void BindStringList(TQvPropTable& table, const TText& listName, TStringList (*getLines)(TQvObject&),
                    void (*setLines)(TQvObject&, const TStringList&)) {
    using TArgs = const TQvMethodArgs&;
    // Wraps a change so that it works on a copy and reaches the object through setLines; if it
    // raises, the object keeps its lines. `change` is a plain function pointer, so the lambdas
    // passed in must capture nothing.
    const auto changing = [=](void (*change)(TStringList&, TArgs)) {
        return [=](TQvObject& object, TArgs args) {
            TStringList lines = getLines(object);
            change(lines, args);
            setLines(object, lines);
            return TVariant::Null();
        };
    };
    const auto add = [](TStringList& lines, TArgs args) { lines.Add(EvaluateArgument(args.P1).ToText()); };
    const auto clear = [](TStringList& lines, TArgs) { lines.Clear(); };
    const auto remove = [](TStringList& lines, TArgs args) { lines.Delete(EvaluateArgument(args.P1).ToInteger()); };
    // Indexing takes P2 and P3 as plain values, without the evaluation that P1 gets above.
    const auto setLine = [](TStringList& lines, TArgs args) { lines[args.P2.ToInteger()] = args.P3.ToText(); };

    table.BindReadOnly<TQvObject>(listName + ".COUNT", [=](TQvObject& object) { return getLines(object).Count(); });
    table.BindMethod<TQvObject>(listName + ".ADD", changing(add));
    table.BindMethod<TQvObject>(listName + ".CLEAR", changing(clear));
    table.BindMethod<TQvObject>(listName + ".DELETE", changing(remove));
    table.BindMethod<TQvObject>(listName + ".INDEXOF", [=](TQvObject& object, TArgs args) {
        return getLines(object).IndexOf(EvaluateArgument(args.P1).ToText());
    });
    BindIndexMethod(table, "SETINDEXPROPERTY", listName, changing(setLine));
    BindIndexMethod(table, "GETINDEXPROPERTY", listName,
                    [=](TQvObject& object, TArgs args) -> TVariant { return getLines(object)[args.P2.ToInteger()]; });
}

TVariant EvaluateArgument(const TVariant& expression) {
    return ReportParser().EvaluateArgument(expression);
}

// Splits at the first dot: "Page2.Font.Size" gives the second page and "Font.Size". Object can
// come back null, for an unknown name or when there is no current object.
TQvObjectProperty ResolveObjectProperty(const TText& text) {
    constexpr std::size_t kMaxPropertySize = 255;
    TQvView* current = CurrentObject();
    const std::size_t dot = text.Find('.');
    if (dot == TText::npos) {
        return {current, text};
    }
    const TText objectName = text.Sub(0, dot);
    TQvObject* object = FindNamedObject(objectName);
    // A named object wins over a property: "Font.Size" goes to the current object only if no
    // object is called Font and the current one lists a property Font.
    if (!object && current && current->FindProperty(objectName)) {
        return {current, text};
    }
    return {object, text.Sub(dot + 1).Truncated(kMaxPropertySize)};
}

}  // namespace qv
