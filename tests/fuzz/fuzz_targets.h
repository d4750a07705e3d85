// The readers of outside bytes, each with valid inputs to start from. scripts/fuzz mutates those; the tests replay
// them together with every input that once found a fault (regressions/<target>/).
#pragma once

#include <span>

#include <QByteArrayList>

namespace qv::fuzz {

struct TTarget {
    const char* Name;
    /// Reads the input and uses the result as the system would. Its only way to refuse is EError.
    void (*Run)(const QByteArray& input);
    QByteArrayList (*Seeds)();
};

std::span<const TTarget> Targets();

}  // namespace qv::fuzz
