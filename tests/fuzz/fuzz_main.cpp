// The libFuzzer driver. QV_FUZZ_TARGET names the target; with QV_FUZZ_SEEDS its seeds are first written to that folder.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "fuzz_targets.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "server/startup.h"

namespace {

// Without a name this lists the targets and exits with success; with an unknown one it lists them
// and fails. The returned reference points into the static table behind Targets(), so it outlives
// the local span.
const qv::fuzz::TTarget& ChosenTarget() {
    const QByteArray name = qgetenv("QV_FUZZ_TARGET");
    const auto targets = qv::fuzz::Targets();
    const auto found =
        std::ranges::find_if(targets, [&](const qv::fuzz::TTarget& target) { return name == target.Name; });
    if (found == targets.end()) {
        for (const qv::fuzz::TTarget& target : targets) {
            std::cout << target.Name << '\n';
        }
        std::exit(name.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    return *found;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const qv::fuzz::TTarget& target = ChosenTarget();
    // Qt reads this when the application starts, so it must be set before StartUp.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qv::StartUp();
    if (const QString folder = qEnvironmentVariable("QV_FUZZ_SEEDS"); !folder.isEmpty()) {
        int number = 0;
        // The seeds are built with the program's own classes, hence after StartUp.
        for (const QByteArray& seed : target.Seeds()) {
            qv::WriteFile(QString("%1/seed%2").arg(folder).arg(++number), seed);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Looked up on the first input only, as this function runs once for each input.
    static const qv::fuzz::TTarget& target = ChosenTarget();
    try {
        // Only EError counts as a refusal; another exception leaves this function and is reported
        // as a crash.
        target.Run(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const qv::EError&) {
        // A clear refusal is what bad input should get.
    }
    return 0;
}
