// The tables that describe automation types. One TTypeDescription per interface drives the look-up of names, late-bound
// calls and the type information; member_table.h derives its rows from the C++ declarations. Descriptions are built
// once and live for the whole process.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <QStringList>

#include "qvreport/ref.h"
#include "qvreport/type_info.h"

namespace qv {

inline constexpr LCID kTypeLibraryLocale = 0x0409;

struct TParameter {
    VARTYPE Type;
    /// PARAMFLAG_FIN, PARAMFLAG_FOUT or both.
    std::uint16_t Direction;
    /// The interface or enumeration behind an object or a VT_I4; null for a plain type.
    const GUID* TypeId;

    bool IsOut() const { return Direction & PARAMFLAG_FOUT; }
};

struct TMember {
    /// Calls the member's slot. `values` point at where each argument lies or is to be put.
    using TCall = HRESULT (*)(IDispatch& object, void* const* values);

    DISPID Id;
    /// One of the DISPATCH_ flags.
    std::uint16_t Kind;
    QString Name;
    std::span<const TParameter> Parameters;
    QStringList ParameterNames;
    /// Null for an event.
    TCall Call;
};

using TMembers = std::vector<TMember>;

struct TTypeLibrary;

struct TTypeDescription {
    TYPEKIND Kind;
    const char* Name;
    GUID Id;
    const TTypeLibrary& (*Library)();
    std::uint16_t Flags = 0;
    /// Of an interface, in slot order.
    TMembers Members;
    /// Of an enumeration; their values count from 0.
    std::vector<const char*> Constants;
    /// Of a class: the default interface, then its event interfaces, the default one first.
    std::vector<GUID> Interfaces;
};

struct TTypeLibrary {
    const char* Name;
    GUID Id;
    const char* Help;
    std::vector<TTypeDescription> Types;
    std::vector<const TTypeLibrary*> Imports;

    /// Looks in the imported libraries too; null when there is no such type.
    const TTypeDescription* Find(const GUID& id) const;
    /// The same for a type that must be there.
    const TTypeDescription& Get(const GUID& id) const;
};

/// Every library imports this one, which has IUnknown, IDispatch and IFontDisp.
const TTypeLibrary& StandardTypeLibrary();

/// The identifier of the first name, a member, and the positions of the others, its parameters.
HRESULT FindMemberIds(const TTypeDescription& type, const char16_t* const* names, std::uint32_t count,
                      DISPID* ids) noexcept;

/// A late-bound call of `object`, which has the described interface.
// NOLINTNEXTLINE(bugprone-exception-escape): see the definition
HRESULT InvokeMember(const TTypeDescription& type, IDispatch& object, DISPID id, std::uint16_t flags,
                     const DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                     std::uint32_t* badArgument) noexcept;

TRef<ITypeInfo> MakeTypeInfo(const TTypeDescription& type);
TRef<ITypeLib> MakeTypeLib(const TTypeLibrary& library);

/// Fills an out argument with the information of a type; TYPE_E_ELEMENTNOTFOUND for a null one.
HRESULT HandOutTypeInfo(const TTypeDescription* type, ITypeInfo** info) noexcept;

}  // namespace qv
