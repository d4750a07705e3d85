// What one class of report objects offers by name: the properties that the inspector lists and
// scripts may address, the code that reads and writes them, and the script methods.
// A table is built once per class (TQvObject::DefineProperties) and shared by all its objects.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/string_list.h"
#include "platform/text.h"
#include "platform/variant.h"

namespace qv {

class TQvObject;

/// Bits of TQvPropRec::Type.
enum TQvPropType : std::uint16_t {
    kPropScriptOnly = 0,  ///< no bit: the inspector does not show it
    kPropText = 1,
    kPropInteger = 2,
    kPropFloat = 4,
    kPropBoolean = 8,
    kPropColor = 16,
    kPropEnum = 32,
    kPropEditor = 64,       ///< edited through TQvPropRec::Editor
    kPropLength = 128,      ///< shown in the designer's length unit
    kPropSingleOnly = 256,  ///< not offered when several objects are selected
    kPropLongText = kPropEditor | kPropSingleOnly,
};

/// The choices of an enumerated property. Values are integers; without any, the names are the values.
struct TQvEnumItems {
    TStringList Names;
    std::vector<TVariant> Values;
};

struct TQvPropRec {
    using TEditor = std::function<void(TQvObject&)>;
    using TEnumSource = std::function<TQvEnumItems(const TQvObject&)>;

    TText Name;
    std::uint16_t Type = kPropScriptOnly;
    TText Hint;
    TEditor Editor;
    TEnumSource EnumItems;  ///< asked each time, since papers and data sets come and go
};

/// The arguments of a script method: as a rule, texts of expressions not yet evaluated.
struct TQvMethodArgs {
    const TVariant& P1;
    const TVariant& P2;
    const TVariant& P3;
};

class TQvPropTable {
public:
    struct TAccessor {
        std::function<TVariant(TQvObject&)> Get;
        std::function<void(TQvObject&, const TVariant&)> Set;  ///< empty for a read-only name
    };
    using TMethod = std::function<TVariant(TQvObject&, const TQvMethodArgs&)>;

    // The list. Expressions and scripts reach only listed properties.
    void AddProperty(const TText& name, std::uint16_t type, const TText& hint = {}, TQvPropRec::TEditor editor = {});
    /// `names` is a ";"-separated list.
    void AddEnumProperty(const TText& name, const TText& names, const TText& hint = {},
                         std::vector<TVariant> values = {});
    void AddEnumProperty(const TText& name, TQvPropRec::TEnumSource items, const TText& hint = {});
    /// Lists "Font" with its editor, and its four parts for scripts.
    void AddFontProperties(const TText& hint, TQvPropRec::TEditor editor);
    /// Empties the list; the bound names keep working through GetPropValue and SetPropValue.
    void ClearProperties();
    const std::vector<TQvPropRec>& Records() const { return FRecords; }
    const TQvPropRec* FindProperty(const TText& name) const;

    // The code behind the names. Binding a name again replaces what the base class bound.
    /// `get` is (T&) -> value, `set` is (T&, const TVariant&).
    template <class T, class TGet, class TSet>
    void Bind(const TText& name, TGet get, TSet set) {
        BindReadOnly<T>(name, get).Set = [set](TQvObject& object, const TVariant& value) {
            set(static_cast<T&>(object), value);
        };
    }

    template <class T, class TGet>
    TAccessor& BindReadOnly(const TText& name, TGet get) {
        const auto read = [get](TQvObject& object) { return ToVariant(std::invoke(get, static_cast<T&>(object))); };
        return FAccessors[name] = {read, {}};
    }

    /// Binds a text, boolean, number or enumeration member as it stands.
    template <class T, class TValue>
    void BindField(const TText& name, TValue T::*field) {
        Bind<T>(name, field, [field](T& object, const TVariant& value) { object.*field = FromVariant<TValue>(value); });
    }

    /// Binds a member or getter with the setter that takes its text, boolean, number or enumeration.
    template <class T, class TGet, class TValue>
    void BindSetter(const TText& name, TGet get, void (T::*set)(TValue)) {
        Bind<T>(name, get,
                [set](T& object, const TVariant& value) { (object.*set)(FromVariant<std::decay_t<TValue>>(value)); });
    }

    /// `run` is (T&, const TQvMethodArgs&); one that returns nothing gives Null.
    template <class T, class TRun>
    void BindMethod(const TText& name, TRun run) {
        FMethods[name] = [run](TQvObject& object, const TQvMethodArgs& args) -> TVariant {
            if constexpr (std::is_void_v<decltype(run(static_cast<T&>(object), args))>) {
                run(static_cast<T&>(object), args);
                return TVariant::Null();
            } else {
                return run(static_cast<T&>(object), args);
            }
        };
    }

    const TAccessor* FindAccessor(const TText& name) const;
    const TMethod* FindMethod(const TText& name) const;

private:
    template <class TValue>
    using TByName = std::unordered_map<TText, TValue, TCaselessHash, TCaselessEqual>;

    template <class TValue>
    static TVariant ToVariant(const TValue& value) {
        if constexpr (std::is_floating_point_v<TValue>) {
            return TVariant(static_cast<double>(value));
        } else if constexpr (std::is_enum_v<TValue> || (std::is_integral_v<TValue> && !std::is_same_v<TValue, bool>)) {
            return TVariant(static_cast<std::int32_t>(value));
        } else {
            return TVariant(value);
        }
    }

    template <class TValue>
    static TValue FromVariant(const TVariant& value) {
        if constexpr (std::is_same_v<TValue, TText>) {
            return value.ToText();
        } else if constexpr (std::is_same_v<TValue, bool>) {
            return value.ToBoolean();
        } else if constexpr (std::is_floating_point_v<TValue>) {
            return static_cast<TValue>(value.ToDouble());
        } else {
            return static_cast<TValue>(value.ToInteger());
        }
    }

    std::vector<TQvPropRec> FRecords;
    TByName<std::size_t> FRecordIndexes;
    TByName<TAccessor> FAccessors;
    TByName<TMethod> FMethods;
};

/// Binds "GETINDEXPROPERTY" or "SETINDEXPROPERTY" for one list. All lists of an object share these two methods, whose
/// first argument names the list.
void BindIndexMethod(TQvPropTable& table, const TText& method, const TText& listName, TQvPropTable::TMethod run);

}  // namespace qv
