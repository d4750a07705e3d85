/*
 * Keeps named values in an owning list, with a hash index of raw pointers beside it for the lookup
 * by name. The two must change together: Add fills both, and removal empties the index first.
 * Names from a template enter with a null value and a mark, which SetVariable clears.
 * GetSystemValue asks the live table before the stored items, so the clock and the page counters
 * are read at the moment of the call.
 */
#include "model/data/variants.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "script/counters.h"

namespace qv {
namespace {

struct TLiveVariable {
    TText Name;
    TVariant (*Read)();
};

const std::vector<TLiveVariable>& LiveVariables() {
    static const std::vector<TLiveVariable> variables = {
        {"日期", [] { return TVariant(Today()); }},
        {"时间", [] { return TVariant(TimeOfDay()); }},
        // Despite its name it has no time part, and templates print it so.
        {"日期时间", [] { return TVariant(Today()); }},
        {kPageNumberVariable, [] { return TVariant(GlobalVar().PageNo); }},
        {kTotalPagesVariable, [] { return TVariant(GlobalVar().TotalPages); }},
    };
    return variables;
}

TQvVariants InitGlobalVariants() {
    TQvVariants variants;
    for (const TLiveVariable& live : LiveVariables()) {
        // A null placeholder makes the name findable and countable; GetSystemValue takes the value
        // from Read instead.
        variants.SetVariable(live.Name, TVariant::Null());
    }
    const TText hostFolder(HostFolder());
    variants.SetVariable("工作路径", hostFolder);
    variants.SetVariable("AppPath", hostFolder);
    variants.SetVariable(kAppConnStringVariable, "");
    return variants;
}

}  // namespace

TQvVarItem& TQvVariants::GetItem(int index) const {
    return *CheckedAt(FItems, index);
}

TQvVarItem* TQvVariants::FindVariable(const TText& name) const {
    const auto found = FByName.find(name);
    return found != FByName.end() ? found->second : nullptr;
}

TQvVarItem& TQvVariants::VariableByName(const TText& name) const {
    return RequireEntry(FindVariable(name));
}

TQvVarItem& TQvVariants::Add(const TText& name) {
    // The item lives on the heap, so its address stays good in FByName when FItems grows. There is
    // no test for a duplicate here: emplace would keep the older index entry, so callers first
    // make sure that the name is unknown.
    TQvVarItem& item = *FItems.emplace_back(std::make_unique<TQvVarItem>(TQvVarItem{name, {}}));
    FByName.emplace(name, &item);
    return item;
}

void TQvVariants::SetVariable(const TText& name, TVariant value) {
    TQvVarItem* found = FindVariable(name);
    TQvVarItem& item = found ? *found : Add(name);
    item.Value = std::move(value);
    item.FromTemplate = false;
}

void TQvVariants::AddTemplateVariable(const TText& name, TVariant value) {
    if (!FindVariable(name)) {
        TQvVarItem& item = Add(name);
        item.Value = std::move(value);
        item.FromTemplate = true;
    }
}

void TQvVariants::Assign(const TQvVariants& source) {
    for (const auto& item : source.FItems) {
        // This also clears FromTemplate, so a copied variable survives a later
        // RemoveTemplateVariables.
        SetVariable(item->Name, item->Value);
    }
}

void TQvVariants::RemoveTemplateVariables() {
    // The index goes first, because its test reads the items that the next line destroys.
    std::erase_if(FByName, [](const auto& entry) { return entry.second->FromTemplate; });
    std::erase_if(FItems, [](const auto& item) { return item->FromTemplate; });
}

void TQvVariants::Clear() {
    FByName.clear();
    FItems.clear();
}

bool TQvVariants::GetSystemValue(const TText& name, TVariant& value) const {
    for (const TLiveVariable& live : LiveVariables()) {
        if (SameText(live.Name, name)) {
            value = live.Read();
            return true;
        }
    }
    const TQvVarItem* item = FindVariable(name);
    if (item) {
        value = item->Value;
    }
    return item != nullptr;
}

void TQvVariants::LoadFromStream(TStream& stream) {
    for (int left = stream.ReadCount(sizeof(std::int32_t)); left > 0; --left) {
        // A name that is already in the list keeps its value and mark.
        AddTemplateVariable(stream.ReadString(), TVariant::Null());
    }
}

void TQvVariants::SaveToStream(TStream& stream) const {
    stream.WriteInteger(Count());
    for (const auto& item : FItems) {
        stream.WriteString(item->Name);
    }
}

TQvVariants& GlobalVariants() {
    static TQvVariants variants = InitGlobalVariants();
    return variants;
}

}  // namespace qv
