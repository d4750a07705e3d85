/*
 * Keeps the property list of a class in the order of adding, with a separate index from name to
 * position. The code bound to names lives in maps of its own, so a name can be bound without being
 * listed, and the reverse. Each lookup gives null for an unknown name, and otherwise a pointer
 * into the table's own storage.
 */
#include "model/property_table.h"

namespace qv {
namespace {

constexpr std::size_t kMaxNameSize = 32;
constexpr std::size_t kMaxHintLength = 50;

template <class TMap>
const typename TMap::mapped_type* Find(const TMap& map, const TText& name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

void TQvPropTable::AddProperty(const TText& name, std::uint16_t type, const TText& hint, TQvPropRec::TEditor editor) {
    FRecords.push_back(
        {name.Truncated(kMaxNameSize), type, TText(hint.Wide().left(kMaxHintLength)), std::move(editor), {}});
    // Positions are stored, not pointers, since the vector moves its records as it grows. The
    // index takes the name as already cut to the limit. For a repeated name emplace keeps the
    // first position, so the later record is listed but not found by name.
    FRecordIndexes.emplace(FRecords.back().Name, FRecords.size() - 1);
}

void TQvPropTable::AddEnumProperty(const TText& name, const TText& names, const TText& hint,
                                   std::vector<TVariant> values) {
    // A null first value stands for no values at all, and the names then serve as values.
    if (!values.empty() && values.front().IsNull()) {
        values.clear();
    }
    TQvEnumItems items{SplitSemicolonList(names), std::move(values)};
    AddEnumProperty(
        name, [items](const TQvObject&) { return items; }, hint);
}

void TQvPropTable::AddEnumProperty(const TText& name, TQvPropRec::TEnumSource items, const TText& hint) {
    AddProperty(name, kPropEnum, hint);
    // This relies on AddProperty having just appended the record.
    FRecords.back().EnumItems = std::move(items);
}

void TQvPropTable::AddFontProperties(const TText& hint, TQvPropRec::TEditor editor) {
    AddProperty("Font", kPropEditor, hint, std::move(editor));
    for (const char* part : {"Font.Name", "Font.Size", "Font.Style", "Font.Color"}) {
        AddProperty(part, kPropScriptOnly);
    }
}

void TQvPropTable::ClearProperties() {
    FRecords.clear();
    FRecordIndexes.clear();
}

const TQvPropRec* TQvPropTable::FindProperty(const TText& name) const {
    const std::size_t* index = Find(FRecordIndexes, name);
    // The pointer holds only until the next property is added or the list is cleared.
    return index ? &FRecords[*index] : nullptr;
}

void BindIndexMethod(TQvPropTable& table, const TText& method, const TText& listName, TQvPropTable::TMethod run) {
    const TQvPropTable::TMethod* bound = table.FindMethod(method);
    // Copied before the new binding replaces it under the same name. The handlers thus form a
    // chain: after binding list A and then B, a call for A fails B's comparison and passes on to
    // A's handler. A list that nobody knows ends in Null.
    const TQvPropTable::TMethod otherLists = bound ? *bound : nullptr;
    table.BindMethod<TQvObject>(method, [=](TQvObject& object, const TQvMethodArgs& args) {
        const TQvPropTable::TMethod& chosen = SameText(args.P1.ToText(), listName) ? run : otherLists;
        return chosen ? chosen(object, args) : TVariant::Null();
    });
}

const TQvPropTable::TAccessor* TQvPropTable::FindAccessor(const TText& name) const {
    return Find(FAccessors, name);
}

const TQvPropTable::TMethod* TQvPropTable::FindMethod(const TText& name) const {
    return Find(FMethods, name);
}

}  // namespace qv
