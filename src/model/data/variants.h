// TQvVariants is a list of named variables: those of a report, which its sub-pages and scratch pages share, or the
// process-wide system variables. Names compare without regard to case. The list owns its items.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/variant.h"

namespace qv {

class TStream;

struct TQvVarItem {
    const TText Name;
    TVariant Value;
    /// A template named it and nobody has set it since.
    bool FromTemplate = false;
};

class TQvVariants {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TQvVarItem& GetItem(int index) const;
    TQvVarItem* FindVariable(const TText& name) const;
    /// Raises when there is none.
    TQvVarItem& VariableByName(const TText& name) const;

    void SetVariable(const TText& name, TVariant value);
    /// Leaves an existing variable as it is.
    void AddTemplateVariable(const TText& name, TVariant value);
    /// Sets every variable of the source; the others stay.
    void Assign(const TQvVariants& source);
    /// Removes the variables that are marked FromTemplate.
    void RemoveTemplateVariables();
    void Clear();

    /// Date, time and page counters as they are at this moment, else the stored value; false for an unknown name.
    bool GetSystemValue(const TText& name, TVariant& value) const;

    // A template stores the names only.
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;

private:
    TQvVarItem& Add(const TText& name);

    std::vector<std::unique_ptr<TQvVarItem>> FItems;
    std::unordered_map<TText, TQvVarItem*, TCaselessHash, TCaselessEqual> FByName;
};

/// The system variables, filled on first use.
TQvVariants& GlobalVariants();

inline constexpr const char* kPageNumberVariable = "页码#";
inline constexpr const char* kTotalPagesVariable = "总页数#";
inline constexpr const char* kAppConnStringVariable = "AppConnString";

}  // namespace qv
