// ITypeLib over a TTypeLibrary.
#include <algorithm>
#include <optional>

#include "platform/automation/com_object.h"
#include "platform/automation/documentation.h"
#include "platform/automation/out_argument.h"
#include "platform/automation/type_description.h"

namespace qv {
namespace {

/// DISPID_UNKNOWN when the name is that of the type itself.
std::optional<DISPID> FindNameIn(const TTypeDescription& type, const char16_t* name) {
    // A type's name, its constants and, through FindMemberIds, its members are tried in that
    // order, and the first match settles the id.
    const auto isName = [name](const char* known) {
        return QStringView(name).compare(QLatin1String(known), Qt::CaseInsensitive) == 0;
    };
    if (isName(type.Name)) {
        return DISPID_UNKNOWN;
    }
    // A constant's id is its position in the list, so the third constant gets 2. Reordering
    // Constants therefore changes the ids that callers receive.
    if (const auto constant = std::ranges::find_if(type.Constants, isName); constant != type.Constants.end()) {
        return static_cast<DISPID>(constant - type.Constants.begin());
    }
    DISPID id = DISPID_UNKNOWN;
    return Failed(FindMemberIds(type, &name, 1, &id)) ? std::nullopt : std::optional(id);
}

// Holds the library by reference, so the TTypeLibrary must outlive every reference handed out to
// this object.
class TTypeLib final : public TComObject<ITypeLib> {
public:
    explicit TTypeLib(const TTypeLibrary& library)
        : FLibrary(library),
          FAttributes{.guid = library.Id, .lcid = kTypeLibraryLocale, .syskind = SYS_WIN64, .wMajorVerNum = 1} {}

    std::uint32_t GetTypeInfoCount() override { return static_cast<std::uint32_t>(FLibrary.Types.size()); }

    HRESULT GetTypeInfo(std::uint32_t index, ITypeInfo** info) override { return HandOutTypeInfo(TypeAt(index), info); }

    // For an index past the end, `kind` is left untouched and only the result tells of the
    // failure.
    HRESULT GetTypeInfoType(std::uint32_t index, TYPEKIND* kind) override {
        const TTypeDescription* type = TypeAt(index);
        return type ? Answer(kind, type->Kind) : TYPE_E_ELEMENTNOTFOUND;
    }

    // Find goes on into imported libraries, so this can answer for a type that GetTypeInfoCount
    // does not count and no index reaches.
    HRESULT GetTypeInfoOfGuid(const GUID& guid, ITypeInfo** info) override {
        return HandOutTypeInfo(FLibrary.Find(guid), info);
    }

    // Each caller gets a pointer to the same member, not a copy, so a change made through it would
    // show up for all the others.
    HRESULT GetLibAttr(TLIBATTR** attributes) override {
        if (!attributes) {
            return E_POINTER;
        }
        *attributes = &FAttributes;
        return S_OK;
    }

    // The attributes live as long as this object.
    void ReleaseTLibAttr(TLIBATTR* /*attributes*/) override {}

    HRESULT GetTypeComp(IUnknown** binder) override { return ClearOuts(binder) ? E_NOTIMPL : E_POINTER; }

    // Index -1 asks for the library itself. Any other negative index turns into a huge unsigned
    // number, -2 into 4294967294, which TypeAt rejects like any index past the end.
    HRESULT GetDocumentation(std::int32_t index, BSTR* name, BSTR* help, std::uint32_t* helpContext,
                             BSTR* helpFile) override {
        const TDocumentationOuts outs{name, help, helpContext, helpFile};
        if (index == -1) {
            return outs.Fill(FLibrary.Name, FLibrary.Help);
        }
        const TTypeDescription* type = TypeAt(static_cast<std::uint32_t>(index));
        return type ? outs.Fill(type->Name) : TYPE_E_ELEMENTNOTFOUND;
    }

    HRESULT IsName(const char16_t* name, std::uint32_t /*hash*/, std::int32_t* found) override {
        return Answer(found, std::ranges::any_of(FLibrary.Types, [name](const auto& type) {
                          return FindNameIn(type, name).has_value();
                      }));
    }

    // `count` carries the room in both arrays on the way in and the number of matches stored on
    // the way out. With room for two and three matching types, the first two in library order are
    // stored and `count` ends as 2.
    HRESULT FindName(const char16_t* name, std::uint32_t /*hash*/, ITypeInfo** infos, DISPID* members,
                     std::uint16_t* count) override {
        if (!infos || !members || !count) {
            return E_POINTER;
        }
        // Reset before the search, so that a failure halfway leaves `count` covering just the
        // entries already filled.
        const std::uint16_t capacity = std::exchange(*count, 0);
        return Guard([&] {
            for (const TTypeDescription& type : FLibrary.Types) {
                if (const auto member = FindNameIn(type, name); member && *count < capacity) {
                    // The count grows only after the type info exists; if making it throws, no
                    // unfilled slot is counted. Detach passes the reference on to the caller.
                    infos[*count] = MakeTypeInfo(type).Detach();
                    members[(*count)++] = *member;
                }
            }
        });
    }

private:
    const TTypeDescription* TypeAt(std::uint32_t index) const {
        return index < FLibrary.Types.size() ? &FLibrary.Types[index] : nullptr;
    }

    const TTypeLibrary& FLibrary;
    TLIBATTR FAttributes;
};

}  // namespace

// Own types come before imported ones, and imports are searched depth first in their listed order,
// so the first match hides later ones with the same id. The imports must not form a cycle, or the
// search for an unknown id would not end.
const TTypeDescription* TTypeLibrary::Find(const GUID& id) const {
    if (const auto own = std::ranges::find(Types, id, &TTypeDescription::Id); own != Types.end()) {
        return &*own;
    }
    for (const TTypeLibrary* imported : Imports) {
        if (const TTypeDescription* type = imported->Find(id)) {
            return type;
        }
    }
    return nullptr;
}

const TTypeDescription& TTypeLibrary::Get(const GUID& id) const {
    const TTypeDescription* type = Find(id);
    if (!type) {
        throw EAutomationError(TYPE_E_ELEMENTNOTFOUND);
    }
    return *type;
}

TRef<ITypeLib> MakeTypeLib(const TTypeLibrary& library) {
    return MakeObject<TTypeLib>(library);
}

// A null type means that the lookup failed, which lets callers pass the result of TypeAt or Find
// straight in.
HRESULT HandOutTypeInfo(const TTypeDescription* type, ITypeInfo** info) noexcept {
    if (!type) {
        return ClearOuts(info) ? TYPE_E_ELEMENTNOTFOUND : E_POINTER;
    }
    return Produce(info, [type] { return MakeTypeInfo(*type); });
}

}  // namespace qv
