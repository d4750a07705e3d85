/*
 * Replays the seeds and the stored fault inputs of each fuzz target as ordinary tests, calling
 * StartUp before a target reads anything.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "fuzz_targets.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "server/startup.h"
#include "support/test_support.h"

namespace qv::fuzz {
namespace {

// A seed that its reader refuses would leave the fuzzer stuck at the door.
TEST(OutsideBytes, EverySeedIsAccepted) {
    StartUp();
    for (const TTarget& target : Targets()) {
        for (const QByteArray& seed : target.Seeds()) {
            EXPECT_NO_THROW(target.Run(seed)) << target.Name << ": " << testing::PrintToString(seed);
        }
    }
}

TEST(OutsideBytes, InputsThatOnceFoundAFaultEndInSuccessOrAClearError) {
    StartUp();
    for (const TTarget& target : Targets()) {
        const QDir folder(test::SourcePath("tests/fuzz/regressions/") + target.Name);
        // A target without a folder yields an empty list and passes.
        for (const QString& name : folder.entryList(QDir::Files)) {
            try {
                target.Run(ReadFile(folder.filePath(name)));
            } catch (const EError& error) {
                // Only EError is caught: another exception makes the test fail, and a refusal
                // needs a message.
                EXPECT_STRNE(error.what(), "") << name.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace qv::fuzz
