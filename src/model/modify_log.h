// The change history of one cell. Whoever shows it owns the list and has the host fill it
// (TQvReport::DoGetModifyLog).
#pragma once

#include <vector>

#include "platform/date_time.h"
#include "platform/text.h"
#include "platform/weak_ref.h"

namespace qv {

struct TQvModifyLog {
    int Row = 0;
    int Column = 0;
    TText OldText;
    TText NewText;
    TText Modifier;
    TDateTime Time{};
};

class TQvModifyLogList : public TTrackable {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    void Add(TQvModifyLog log) { FItems.push_back(std::move(log)); }
    // Both raise for an index outside the list.
    const TQvModifyLog& GetItem(int index) const;
    void Delete(int index);
    void Clear() { FItems.clear(); }

private:
    std::vector<TQvModifyLog> FItems;
};

}  // namespace qv
