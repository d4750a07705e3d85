// Ways in which writing a file fails, each for as long as its object lives.
#pragma once

#include <QString>
#include <sys/resource.h>

namespace qv::test {

/// A limit on the size of files, which fails writes as a full disk does.
class TFullDisk {
public:
    explicit TFullDisk(rlim_t room);
    ~TFullDisk();
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

private:
    rlimit FLimit{};
    void (*FHandler)(int);
};

/// Takes the right to write in the folder away. The superuser, whom that would not stop, acts as nobody meanwhile.
class TUnwritableFolder {
public:
    explicit TUnwritableFolder(const QString& path);
    ~TUnwritableFolder();
    TUnwritableFolder(const TUnwritableFolder&) = delete;
    TUnwritableFolder& operator=(const TUnwritableFolder&) = delete;

private:
    QByteArray FPath;
    uid_t FUser;
};

}  // namespace qv::test
