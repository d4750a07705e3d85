// The string table of a BIFF8 workbook. Equal texts are not shared: every text gets an entry of its own.
#pragma once

#include <cstddef>
#include <vector>

#include <QStringView>

#include "export/xls/biff_record.h"

namespace qv {

class TBiffStringTable {
public:
    TBiffStringTable();

    /// Appends the text and returns its index; raises when it is too long for a cell.
    int Add(QStringView text);
    /// Writes SST with its CONTINUE records, then EXTSST; nothing for an empty table.
    void Write(TBiffBytes& stream) const;
    /// Nearly what Write appends: a long EXTSST record takes a few bytes more for its continuations.
    std::size_t WrittenSize() const;

private:
    /// Where a string that the EXTSST record lists begins.
    struct TBucket {
        std::size_t Record;
        std::size_t Offset;  ///< From the start of the record's header.
    };

    std::size_t Room() const { return kBiffMaxBodySize - FBodies.back().Size(); }
    TBiffBytes& NewBody();
    void AddChars(QStringView text);

    std::vector<TBiffBytes> FBodies;
    std::vector<TBucket> FBuckets;
    int FCount = 0;
};

}  // namespace qv
