// The process-wide counters that styles advance and expressions read: a record number per data name, the page number
// and the number of pages.
#pragma once

#include <list>

#include "platform/text.h"

namespace qv {

struct TQVDataRecNoItem {
    TText Name;
    int RecNo = 1;

    void Reset() { RecNo = 1; }
    void Inc() { ++RecNo; }
    void Dec() { --RecNo; }
    void SetRecNo(int recNo) { RecNo = recNo; }
};

/// Owns its entries, which stay where they are until removed. Names compare trimmed and without regard to case.
class TQVDataRecNo {
public:
    /// 0 when the name has no counter.
    int GetRecNo(const TText& name);
    TQVDataRecNoItem* Find(const TText& name);
    TQVDataRecNoItem& FindOrAdd(const TText& name);
    void Remove(const TQVDataRecNoItem& item);

private:
    std::list<TQVDataRecNoItem> FItems;
};

TQVDataRecNo& DataRecNo();

/// The counter of a name for one walk, starting at 1. At the end of the scope the counter is removed, or, when an
/// outer walk already had it, given its former number back.
class [[nodiscard]] TScopedRecNo {
public:
    explicit TScopedRecNo(const TText& name);
    ~TScopedRecNo();
    TScopedRecNo(const TScopedRecNo&) = delete;
    TScopedRecNo& operator=(const TScopedRecNo&) = delete;

    TQVDataRecNoItem* operator->() const { return &FItem; }
    TQVDataRecNoItem& operator*() const { return FItem; }

private:
    bool FShared;
    TQVDataRecNoItem& FItem;
    int FOuterRecNo;
};

struct TQVGlobalVar {
    int PageNo = 0;
    int TotalPages = 0;

    void Reset() { *this = {}; }
};

TQVGlobalVar& GlobalVar();

}  // namespace qv
