#include "process.h"

#include <QElapsedTimer>
#include <QProcess>
#include <sys/resource.h>

#include "platform/errors.h"

namespace bench {

TCost RunProcess(const QString& program, const QStringList& arguments) {
    constexpr rlimit kOpenFiles{1024, 1024};
    constexpr double kKiBPerMiB = 1024;

    // A child of ours would inherit our own peak memory; the child of a small go-between starts afresh.
    QProcess process;
    process.setChildProcessModifier([&] { setrlimit(RLIMIT_NOFILE, &kOpenFiles); });
    QElapsedTimer timer;
    timer.start();
    process.start("/usr/bin/time", QStringList{"--format=%M", program} + arguments);
    process.waitForFinished(-1);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;

    const QString errors = QString::fromUtf8(process.readAllStandardError()).trimmed();
    if (process.error() != QProcess::UnknownError || process.exitCode() != 0) {
        throw qv::EError(program + " failed: " + errors);
    }
    return {seconds, errors.section('\n', -1).toDouble() / kKiBPerMiB};
}

}  // namespace bench
