// The vocabulary in which an interface's table is written. Each row takes its parameter types from the member's
// declaration, so a table cannot disagree with its interface:
//
//   DualInterface<I>("IShape", ShapeLibrary, {
//       Method<&I::Move>(201, "Move", "Left, Top"),
//       Property<&I::Get_Color, &I::Set_Color>(202, "Color"),
//   });
#pragma once

#include <array>
#include <cstring>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "platform/automation/type_description.h"

namespace qv {

/// The identifier of an interface; specialise it for an enumeration.
template <class T>
inline constexpr GUID kIdOf = T::kIid;

namespace member_table {

// Interface pointers are values in their own right, unlike other pointers, which mark a place to
// write to.
template <class T>
constexpr bool kIsObject = std::is_pointer_v<T>&& std::is_convertible_v<T, IUnknown*>;
// BSTR is a pointer type but is passed as a value, hence the exception. So BSTR and IDispatch* are
// in parameters, while BSTR*, IDispatch** and std::int32_t* are out parameters.
template <class T>
constexpr bool kIsOut = std::is_pointer_v<T> && !std::is_same_v<T, BSTR> && !kIsObject<T>;

// VT_EMPTY marks a type without an entry below; ParameterOf then tries it as an enumeration or an
// interface.
template <class T>
constexpr VARTYPE kPlainType = VT_EMPTY;
template <>
inline constexpr VARTYPE kPlainType<std::int16_t> = VT_I2;
template <>
inline constexpr VARTYPE kPlainType<std::uint16_t> = VT_UI2;
template <>
inline constexpr VARTYPE kPlainType<std::int32_t> = VT_I4;
template <>
inline constexpr VARTYPE kPlainType<std::uint32_t> = VT_UI4;
template <>
inline constexpr VARTYPE kPlainType<float> = VT_R4;
template <>
inline constexpr VARTYPE kPlainType<CY> = VT_CY;
template <>
inline constexpr VARTYPE kPlainType<DATE> = VT_DATE;
template <>
inline constexpr VARTYPE kPlainType<BSTR> = VT_BSTR;
// Needs VARIANT_BOOL to be a distinct type; as an alias of std::int16_t it would define that
// specialisation twice.
template <>
inline constexpr VARTYPE kPlainType<VARIANT_BOOL> = VT_BOOL;
template <>
inline constexpr VARTYPE kPlainType<VARIANT> = VT_VARIANT;
template <>
inline constexpr VARTYPE kPlainType<IUnknown*> = VT_UNKNOWN;
template <>
inline constexpr VARTYPE kPlainType<IDispatch*> = VT_DISPATCH;

// Describes one parameter from its C++ type. For an out pointer it removes one level, describes
// what is pointed to and then replaces the direction: BSTR* becomes VT_BSTR with the out
// direction, and I** becomes VT_DISPATCH with the identifier of I.
template <class T>
constexpr TParameter ParameterOf(std::uint16_t outDirection) {
    if constexpr (kIsOut<T>) {
        TParameter parameter = ParameterOf<std::remove_pointer_t<T>>(outDirection);
        parameter.Direction = outDirection;
        return parameter;
    } else if constexpr (kPlainType<T> != VT_EMPTY) {
        // The null identifier tells the argument conversion that no particular interface has to be
        // queried.
        return {kPlainType<T>, PARAMFLAG_FIN, nullptr};
    } else {
        static_assert(std::is_enum_v<T> || std::is_convertible_v<T, IDispatch*>, "not an automation type");
        // Enumerations travel as VT_I4. The address of kIdOf can be stored because that variable
        // lives as long as the program.
        return {std::is_enum_v<T> ? VT_I4 : VT_DISPATCH, PARAMFLAG_FIN, &kIdOf<std::remove_pointer_t<T>>};
    }
}

// One static array per direction and list of types. Rows keep only a span of it, so it must not be
// a temporary.
template <std::uint16_t OutDirection, class... Types>
inline constexpr std::array<TParameter, sizeof...(Types)> kParameters{ParameterOf<Types>(OutDirection)...};

// Turns a slot's address back into the member's argument. An out parameter receives the address
// itself and writes through it; an in parameter is copied out of the bytes stored there.
template <class T>
T ArgumentAt(void* address) {
    if constexpr (kIsOut<T>) {
        return static_cast<T>(address);
    } else {
        T value;
        std::memcpy(&value, address, sizeof(T));  // NOLINT(bugprone-sizeof-expression): T may be a pointer
        return value;
    }
}

// Left undefined, so that a member which does not match the specialisation below fails to compile.
template <auto Member>
struct TSlot;

// Takes the interface and the parameter types from the member pointer itself. One instance exists
// per member, which gives each row a plain function to point to.
template <class I, class... Types, HRESULT (I::*Member)(Types...)>
struct TSlot<Member> {
    static std::span<const TParameter> Parameters() { return kParameters<PARAMFLAG_FOUT, Types...>; }

    // The cast is unchecked: the object must really implement I, so a table may serve only objects
    // of its own interface.
    static HRESULT Call(IDispatch& object, void* const* values) {
        return CallWith(static_cast<I&>(object), values, std::index_sequence_for<Types...>());
    }

    // Pairs each type with the address of the same index: a member of two parameters is called
    // with ArgumentAt of values[0] and of values[1]. Without parameters, values goes unused.
    template <std::size_t... Index>
    static HRESULT CallWith(I& object, [[maybe_unused]] void* const* values,
                            std::index_sequence<Index...> /*indexes*/) {
        return (object.*Member)(ArgumentAt<Types>(values[Index])...);
    }
};

TMembers Row(DISPID id, std::uint16_t kind, const char* name, std::span<const TParameter> parameters,
             const char* parameterNames, TMember::TCall call);

template <auto Member>
TMembers SlotRow(DISPID id, std::uint16_t kind, const char* name, const char* parameterNames) {
    return Row(id, kind, name, TSlot<Member>::Parameters(), parameterNames, &TSlot<Member>::Call);
}

}  // namespace member_table

using TMemberRows = std::initializer_list<TMembers>;
using TLibraryAccessor = const TTypeLibrary& (*)();

TMembers Joined(TMemberRows rows);

template <auto Member>
TMembers Method(DISPID id, const char* name, const char* parameterNames = "") {
    return member_table::SlotRow<Member>(id, DISPATCH_METHOD, name, parameterNames);
}

// The default name covers a getter whose only parameter is its result. One that takes an index
// must name both, as in "Index, Value", or Row raises.
template <auto Get>
TMembers Getter(DISPID id, const char* name, const char* parameterNames = "Value") {
    return member_table::SlotRow<Get>(id, DISPATCH_PROPERTYGET, name, parameterNames);
}

// Makes two rows with the same identifier and name, told apart by kind. The setter has the single
// name "Value", so a property with an index does not fit here.
template <auto Get, auto Set>
TMembers Property(DISPID id, const char* name) {
    return Joined({Getter<Get>(id, name), member_table::SlotRow<Set>(id, DISPATCH_PROPERTYPUT, name, "Value")});
}

// Makes a row of its own kind, which a call with only the plain put flag does not reach.
template <auto Set>
TMembers ReferenceSetter(DISPID id, const char* name) {
    return member_table::SlotRow<Set>(id, DISPATCH_PROPERTYPUTREF, name, "Value");
}

/// A member of an event interface. A pointer among the types is a "var" argument.
template <class... Types>
TMembers Event(DISPID id, const char* name, const char* parameterNames = "") {
    // Pointers count as both in and out here, unlike in a slot's parameters. The null Call makes
    // the row a mere description: InvokeMember answers DISP_E_MEMBERNOTFOUND for it.
    const auto& parameters = member_table::kParameters<PARAMFLAG_FIN | PARAMFLAG_FOUT, Types...>;
    return member_table::Row(id, DISPATCH_METHOD, name, parameters, parameterNames, nullptr);
}

// The accessor is stored and not called here, so building a table does not need the library to
// exist yet.
template <class I>
TTypeDescription DualInterface(const char* name, TLibraryAccessor library, TMemberRows rows) {
    constexpr std::uint16_t kFlags = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;
    return {TKIND_INTERFACE, name, I::kIid, library, kFlags, Joined(rows)};
}

/// An interface whose members have no slots and are reached only through Invoke.
template <class I>
TTypeDescription DispatchInterface(const char* name, TLibraryAccessor library, TMemberRows rows) {
    return {TKIND_DISPATCH, name, I::kIid, library, TYPEFLAG_FDISPATCHABLE, Joined(rows)};
}

template <class T>
TTypeDescription Enumeration(const char* name, TLibraryAccessor library, std::vector<const char*> constants) {
    return {.Kind = TKIND_ENUM, .Name = name, .Id = kIdOf<T>, .Library = library, .Constants = std::move(constants)};
}

// The default interface leads the list and the event interfaces follow in the order of the
// template arguments.
template <class Default, class... Events>
TTypeDescription Class(const char* name, TLibraryAccessor library, const GUID& id, std::uint16_t flags) {
    return {.Kind = TKIND_COCLASS,
            .Name = name,
            .Id = id,
            .Library = library,
            .Flags = flags,
            .Interfaces = {Default::kIid, Events::kIid...}};
}

}  // namespace qv
