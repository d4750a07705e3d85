#include "model/page_files.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace qv {
namespace {

constexpr QLatin1String kFilePrefix("qvrpt");
constexpr QLatin1String kFileExtension(".pg_");
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr QLatin1String kLocksName("qvrpt.lock");
constexpr QLatin1String kStandInPrefix("qvtmp-");
constexpr QLatin1String kStandInLockName("qvtmp.lock");

bool OpenLocks(QFile& locks, const QString& folder) {
    locks.setFileName(folder + '/' + kLocksName);
    return locks.open(QFile::ReadWrite, kOwnerOnly);
}

// The locks belong to the open file, not to the process, and go when it is closed. A length of 0 covers the file.
bool SetLock(int handle, std::int64_t start, std::int64_t length, short type) {
    // Zeroed because this kind of lock requires l_pid to be 0.
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    // Does not wait: a lock held elsewhere fails at once and errno tells why.
    return fcntl(handle, F_OFD_SETLK, &lock) == 0;
}

// Byte `number` stands for the page file of that number: qvrpt7.pg_ is held through byte 7. A lock
// may lie past the end of a file, so the lock file can stay empty.
bool SetLock(const QFile& locks, std::int64_t number, short type) {
    return SetLock(locks.handle(), number, 1, type);
}

/// Opens a file that must not be a symbolic link, for a QFile to own.
bool OpenNoFollow(QFile& file, const QString& path, int flags) {
    // F_WRLCK needs write access. O_CLOEXEC keeps a started program from inheriting the handle
    // and, with it, the lock.
    const int handle = ::open(QFile::encodeName(path).constData(), flags | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600);
    return handle >= 0 && file.open(handle, QFile::ReadWrite, QFile::AutoCloseHandle);
}

/// A folder of ours that its process has left, locked so that nobody takes it meanwhile.
bool IsLeftStandIn(const QString& path, QFile& lock) {
    struct stat info {};
    // lstat does not follow a link. The lock file is opened without O_CREAT, so a folder whose
    // lock has no name yet is passed over. The caller holds the folder for as long as it keeps
    // `lock` open.
    return lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == geteuid() && OpenNoFollow(lock, path + '/' + kStandInLockName, 0) &&
           SetLock(lock.handle(), 0, 0, F_WRLCK);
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
    // Read once, on first use; later changes to the file are not seen.
    static TQVSysWords words = ReadSysWords(HostSettingsPath());
    return words;
}

TPageFileFolder::TPageFileFolder(const QString& path, const QString& standInParent) : FPath(path) {
    const auto isUsable = [this] { return QFileInfo(FPath).isWritable() && OpenLocks(FLocks, FPath); };
    // Fails when the folder exists already, so the result is ignored and isUsable decides.
    QDir().mkdir(FPath);
    if (isUsable()) {
        return;
    }
    FStandIn = std::make_unique<QTemporaryDir>(QDir(standInParent).filePath(kStandInPrefix + "XXXXXX"));
    FPath = FStandIn->path();
    if (!FStandIn->isValid() || !isUsable()) {
        RaiseFileError(path, FStandIn->errorString());
    }
    HoldStandIn();
}

QString TPageFileFolder::DefaultStandInParent() {
    return QDir::tempPath();
}

void TPageFileFolder::HoldStandIn() {
    // The lock file gets its name only once it is locked: a sweep never finds it unlocked while this process lives.
    const QString name = FPath + '/' + kStandInLockName;
    const QString unnamed = name + ".new";
    // The lock belongs to the open file, not to its name, so it survives the rename.
    if (!OpenNoFollow(FStandInLock, unnamed, O_CREAT | O_EXCL) || !SetLock(FStandInLock.handle(), 0, 0, F_WRLCK) ||
        ::rename(QFile::encodeName(unnamed).constData(), QFile::encodeName(name).constData()) != 0) {
        RaiseFileError(name, FStandInLock.errorString());
    }
}

TPageFileFolder::~TPageFileFolder() = default;

QString TPageFileFolder::FileName(std::int64_t number) const {
    return FPath + '/' + kFilePrefix + QString::number(number) + kFileExtension;
}

// Takes the first number that is neither locked elsewhere nor in use as a file: if 5 is locked by
// another process and 6 exists, the result is 7.
std::int64_t TPageFileFolder::CreateFile(QFile& file) {
    for (;;) {
        const std::int64_t number = FNextNumber++;
        file.setFileName(FileName(number));
        // Locked before it exists, so that no other process takes it for a leftover.
        if (!SetLock(FLocks, number, F_WRLCK) && (errno == EAGAIN || errno == EACCES)) {
            // Somebody else holds this number. Other lock errors do not come here: the file is
            // then made without a lock.
            continue;
        }
        if (file.open(QFile::WriteOnly | QFile::NewOnly, kOwnerOnly)) {
            return number;
        }
        SetLock(FLocks, number, F_UNLCK);
        // An existing file only means that the number is taken; another cause could fail for every
        // number and keep the loop running, so it raises.
        if (!file.exists()) {
            RaiseFileError(file.fileName(), file.errorString());
        }
    }
}

void TPageFileFolder::DeleteFile(std::int64_t number) {
    // Removed while still locked; otherwise another process could take the number in between and
    // lose its new file to this call.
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
    // Opens the lock file anew, so locks that this process holds through a TPageFileFolder also
    // count as foreign here.
    if (files.isEmpty() || !OpenLocks(locks, folderPath)) {
        return;
    }
    for (const QFileInfo& file : files) {
        bool isNumbered = false;
        const std::int64_t number = file.baseName().mid(kFilePrefix.size()).toLongLong(&isNumbered);
        // A file without a number is removed untested. "qvrpt12.pg_" goes only if byte 12 can be
        // locked.
        if (!isNumbered || SetLock(locks, number, F_WRLCK)) {
            QFile::remove(file.filePath());
        }
    }
}

void DeleteStaleStandInFolders(const QString& parent) {
    // The letters that stand for the X's of the folder's name.
    static const QRegularExpression kName('^' + kStandInPrefix + "[A-Za-z0-9]{6}$");
    const QDir folder(parent);
    const QStringList names = folder.entryList({kStandInPrefix + '*'}, QDir::Dirs | QDir::NoSymLinks | QDir::Hidden);
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        QFile lock;
        if (!kName.match(name).hasMatch() || !IsLeftStandIn(path, lock)) {
            continue;
        }
        DeleteStalePageFiles(path);
        // Removed after the sweep above, which may create it again; rmdir takes only an empty
        // folder.
        QFile::remove(path + '/' + kLocksName);
        QFile::remove(path + '/' + kStandInLockName);
        folder.rmdir(name);
    }
}

TTempPageFile::TTempPageFile(std::shared_ptr<TPageFileFolder> folder, QByteArrayView bytes)
    : FFolder(std::move(folder)) {
    QFile file;
    FNumber = FFolder->CreateFile(file);
    // flush() makes a full disk show here and not at a later read.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
        // The destructor does not run when the constructor raises, so the file and its lock are
        // given up by hand.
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
