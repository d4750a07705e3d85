// Runs a whole program and says what it cost.
#pragma once

#include <QStringList>

namespace bench {

struct TCost {
    double Seconds = 0;
    double PeakMiB = 0;
};

/// Raises unless the program succeeds. It may hold no more than 1,024 files open.
TCost RunProcess(const QString& program, const QStringList& arguments);

}  // namespace bench
