// What a host brings to the engine: a recordset and both kinds of byte stream, each open to the test's inspection.
#pragma once

#include <climits>
#include <vector>

#include <QByteArray>

#include "platform/automation/ole_variant.h"
#include "qvreport/host.h"

namespace qv::test {

/// Must outlive the objects that it hands out.
struct TFakeRecordset {
    struct TColumn {
        const char* Name;
        int Type;
    };

    TOleVariant Object();

    std::vector<TColumn> Columns;
    std::vector<std::vector<TOleVariant>> Rows;
    int Position = 0;
    int Updates = 0;
};

struct TFakeBytes {
    QByteArray Take(qsizetype count);
    qsizetype Put(const QByteArray& data);
    qsizetype MoveTo(qsizetype offset, unsigned origin);

    QByteArray Bytes;
    qsizetype Position = 0;
    qsizetype Capacity = INT_MAX;
    /// The most that one read delivers.
    qsizetype Portion = INT_MAX;
};

/// Its Read always claims to have delivered all that was asked.
TRef<IQvNetStream> MakeNetStream(TFakeBytes& bytes);
TRef<IStream> MakeStandardStream(TFakeBytes& bytes);

}  // namespace qv::test
