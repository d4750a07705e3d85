/*
 * Constructors lower the file size limit, or shut a folder and drop root, so that writes fail
 * until the destructors lift this again.
 */
#include "support/failing_disk.h"

#include <csignal>

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::test {

// A write beyond the limit raises SIGXFSZ, which ends the process by default; ignored, the write
// fails with EFBIG.
TFullDisk::TFullDisk(rlim_t room) : FHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &FLimit);
    const rlimit small{room, FLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
}

TFullDisk::~TFullDisk() {
    setrlimit(RLIMIT_FSIZE, &FLimit);
    std::signal(SIGXFSZ, FHandler);
}

TUnwritableFolder::TUnwritableFolder(const QString& path) : FPath(QFile::encodeName(path)), FUser(geteuid()) {
    constexpr uid_t kNobody = 65534;
    EXPECT_EQ(chmod(FPath.constData(), 0555), 0);
    if (FUser == 0) {
        EXPECT_EQ(seteuid(kNobody), 0);
    }
}

TUnwritableFolder::~TUnwritableFolder() {
    // The user comes back first, as nobody may not chmod root's folder.
    EXPECT_EQ(seteuid(FUser), 0);
    EXPECT_EQ(chmod(FPath.constData(), 0700), 0);
}

}  // namespace qv::test
