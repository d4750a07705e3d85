// TRecordFilter is the filter text of a data set, compiled into a test on records.
//
//   condition:  operand (= <> < <= > >=) operand | operand IS [NOT] NULL | operand [NOT] LIKE operand
//               | operand [NOT] IN (operand, ...) | operand | (condition) | NOT, AND and OR of conditions
//   operand:    Field | [Any field name] | 'text' | #date# | number | TRUE | FALSE | NULL
//
// A quote in a text and a "]" in a bracketed name are written twice. A literal takes the kind of the field that it is
// compared with; one that cannot equals nothing. Texts compare with case, except in LIKE, whose wildcards are "%" or
// "*" and "_" or "?". A Null value fails every comparison but "= NULL".
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/data/field.h"

namespace qv {

class TRecordFilter {
public:
    using TTest = std::function<bool(std::span<const TVariant> record)>;

    /// A column that has to hold the value for the record to pass; an index finds such records without a scan.
    struct TKey {
        int Column;
        TVariant Value;
    };

    /// A blank text passes every record. Raises EDatabaseError for faulty syntax and unknown fields.
    TRecordFilter(const TText& text, const std::vector<TFieldDef>& columns);

    /// Also asks that each key column holds its value.
    void Require(const std::vector<TFieldDef>& columns, std::span<const int> keyColumns,
                 std::span<const TVariant> values);

    bool Passes(std::span<const TVariant> record) const;
    const std::vector<TKey>& Keys() const { return FKeys; }

private:
    std::vector<TTest> FTests;
    std::vector<TKey> FKeys;
};

/// The filter text that selects the records whose field holds the value, whatever characters name and value contain.
TText EqualityFilter(const TText& fieldName, const TText& value);

}  // namespace qv
