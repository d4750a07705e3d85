// The data types that a query parameter or a lookup field can be given. Templates store the row number.
#pragma once

#include <iterator>

#include "platform/data/field.h"

namespace qv {

struct TParamType {
    const char* Name;
    TFieldType Kind;
};

inline constexpr TParamType kParamTypes[] = {
    {"BCD", TFieldType::ftBCD},      {"布尔", TFieldType::ftBoolean},      {"货币", TFieldType::ftCurrency},
    {"日期", TFieldType::ftDate},    {"日期时间", TFieldType::ftDateTime}, {"整数", TFieldType::ftInteger},
    {"浮点数", TFieldType::ftFloat}, {"短整型", TFieldType::ftSmallint},   {"字符", TFieldType::ftString},
    {"时间", TFieldType::ftTime},    {"双字节", TFieldType::ftWord},
};
inline constexpr int kParamTypeCount = std::size(kParamTypes);

/// The row of the type; kParamTypeCount when it has none.
constexpr int ParamTypeIndex(TFieldType kind) {
    int index = 0;
    while (index < kParamTypeCount && kParamTypes[index].Kind != kind) {
        ++index;
    }
    return index;
}

}  // namespace qv
