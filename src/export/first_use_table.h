// Numbers distinct values in the order in which they first occur: the fonts, colours and styles of a saved file.
#pragma once

#include <vector>

#include <QHash>

namespace qv {

template <typename TValue, typename TKey = TValue>
class TFirstUseTable {
public:
    /// The position of the first value that was added under this key; `value` is appended when there is none.
    int IndexOf(const TKey& key, const TValue& value) {
        const auto known = FPositions.constFind(key);
        return known != FPositions.cend() ? *known : Append(key, value);
    }

    int IndexOf(const TValue& value) { return IndexOf(value, value); }

    /// Appends the value even when its key is known; look-ups keep finding the earlier one.
    int Append(const TKey& key, const TValue& value) {
        const int position = static_cast<int>(FValues.size());
        FValues.push_back(value);
        if (!FPositions.contains(key)) {
            FPositions.insert(key, position);
        }
        return position;
    }

    const std::vector<TValue>& Values() const { return FValues; }

private:
    std::vector<TValue> FValues;
    QHash<TKey, int> FPositions;
};

}  // namespace qv
