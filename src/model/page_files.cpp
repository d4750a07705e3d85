#include "model/page_files.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <fcntl.h>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace qv {
namespace {

constexpr QLatin1String kFilePrefix("qvrpt");
constexpr QLatin1String kFileExtension(".pg_");
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

bool OpenLocks(QFile& locks, const QString& folder) {
    locks.setFileName(folder + "/qvrpt.lock");
    return locks.open(QFile::ReadWrite, kOwnerOnly);
}

// The locks belong to the open file, not to the process, and go when it is closed.
bool SetLock(const QFile& locks, std::int64_t number, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = number;
    lock.l_len = 1;
    return fcntl(locks.handle(), F_OFD_SETLK, &lock) == 0;
}

[[noreturn]] void RaiseFileError(const QString& fileName, const QString& reason) {
    throw EStreamError("无法写入临时文件" + fileName + ": " + reason);
}

}  // namespace

TQVSysWords ReadSysWords(const QString& iniFileName) {
    if (!FileExists(iniFileName)) {
        return {};
    }
    const QSettings ini(iniFileName, QSettings::IniFormat);
    return {TText(FindSettingText(ini, "Prepare/Store").value_or("file"))};
}

TQVSysWords& SysWords() {
    static TQVSysWords words = ReadSysWords(HostSettingsPath());
    return words;
}

TPageFileFolder::TPageFileFolder(const QString& path) : FPath(path) {
    const auto isUsable = [this] { return QFileInfo(FPath).isWritable() && OpenLocks(FLocks, FPath); };
    QDir().mkdir(FPath);
    if (isUsable()) {
        return;
    }
    FStandIn = std::make_unique<QTemporaryDir>(QDir::temp().filePath("qvtmp-XXXXXX"));
    FPath = FStandIn->path();
    if (!FStandIn->isValid() || !isUsable()) {
        RaiseFileError(path, FStandIn->errorString());
    }
}

TPageFileFolder::~TPageFileFolder() = default;

QString TPageFileFolder::FileName(std::int64_t number) const {
    return FPath + '/' + kFilePrefix + QString::number(number) + kFileExtension;
}

std::int64_t TPageFileFolder::CreateFile(QFile& file) {
    for (;;) {
        const std::int64_t number = FNextNumber++;
        file.setFileName(FileName(number));
        // Locked before it exists, so that no other process takes it for a leftover.
        if (!SetLock(FLocks, number, F_WRLCK) && (errno == EAGAIN || errno == EACCES)) {
            continue;
        }
        if (file.open(QFile::WriteOnly | QFile::NewOnly, kOwnerOnly)) {
            return number;
        }
        SetLock(FLocks, number, F_UNLCK);
        if (!file.exists()) {
            RaiseFileError(file.fileName(), file.errorString());
        }
    }
}

void TPageFileFolder::DeleteFile(std::int64_t number) {
    QFile::remove(FileName(number));
    SetLock(FLocks, number, F_UNLCK);
}

QString HostPageFolderPath() {
    return HostFolder() + "qvtmp";
}

const std::shared_ptr<TPageFileFolder>& HostPageFolder() {
    static const auto folder = std::make_shared<TPageFileFolder>(HostPageFolderPath());
    return folder;
}

void DeleteStalePageFiles(const QString& folderPath) {
    const QFileInfoList files = QDir(folderPath).entryInfoList({'*' + QString(kFileExtension)}, QDir::Files);
    QFile locks;
    if (files.isEmpty() || !OpenLocks(locks, folderPath)) {
        return;
    }
    for (const QFileInfo& file : files) {
        bool isNumbered = false;
        const std::int64_t number = file.baseName().mid(kFilePrefix.size()).toLongLong(&isNumbered);
        if (!isNumbered || SetLock(locks, number, F_WRLCK)) {
            QFile::remove(file.filePath());
        }
    }
}

TTempPageFile::TTempPageFile(std::shared_ptr<TPageFileFolder> folder, QByteArrayView bytes)
    : FFolder(std::move(folder)) {
    QFile file;
    FNumber = FFolder->CreateFile(file);
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
        FFolder->DeleteFile(FNumber);
        RaiseFileError(file.fileName(), file.errorString());
    }
}

TTempPageFile::~TTempPageFile() {
    FFolder->DeleteFile(FNumber);
}

QByteArray TTempPageFile::Read() const {
    return ReadFile(FFolder->FileName(FNumber));
}

}  // namespace qv
