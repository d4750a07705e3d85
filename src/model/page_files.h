// Temporary files for prepared pages, and the setting that asks for them.
//
// Several processes may share one folder. Each holds a lock on one byte of the folder's lock file for every page file
// it uses, so that a starting process can tell leftovers from live files without a descriptor being kept per page.
// A private stand-in folder has a second lock file, which its process holds for as long as it uses the folder.
#pragma once

#include <cstdint>
#include <memory>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "platform/text.h"

class QTemporaryDir;

namespace qv {

/// The settings of the host program, read once.
struct TQVSysWords {
    static TText GetVersion() { return "2.8.90"; }
    bool StoresPagesInFiles() const { return SameText(Store, "file"); }

    TText Store = "mem";
};

TQVSysWords& SysWords();
TQVSysWords ReadSysWords(const QString& iniFileName);

/// Hands out the files of one folder. The files keep it alive.
class TPageFileFolder {
public:
    /// Makes the folder; where that or writing in it is not allowed, a private folder in `standInParent` stands in.
    explicit TPageFileFolder(const QString& path, const QString& standInParent = DefaultStandInParent());
    ~TPageFileFolder();

    /// Creates a new file that only its owner can read, opens it for writing and answers its number.
    std::int64_t CreateFile(QFile& file);
    void DeleteFile(std::int64_t number);
    QString FileName(std::int64_t number) const;

    static QString DefaultStandInParent();

private:
    void HoldStandIn();

    std::unique_ptr<QTemporaryDir> FStandIn;
    QString FPath;
    QFile FLocks;
    QFile FStandInLock;
    std::int64_t FNextNumber = 0;
};

/// "qvtmp" beside the host program.
QString HostPageFolderPath();
const std::shared_ptr<TPageFileFolder>& HostPageFolder();
/// Deletes the page files that no running process holds.
void DeleteStalePageFiles(const QString& folderPath);
/// Deletes the stand-in folders in `parent` that this user's processes have left: those whose process no longer holds
/// their lock. Symbolic links are not followed.
void DeleteStaleStandInFolders(const QString& parent);

/// The record of one page in a file, which is deleted with the object.
class TTempPageFile {
public:
    TTempPageFile(std::shared_ptr<TPageFileFolder> folder, QByteArrayView bytes);
    TTempPageFile(const TTempPageFile&) = delete;
    TTempPageFile& operator=(const TTempPageFile&) = delete;
    ~TTempPageFile();

    QByteArray Read() const;

private:
    std::shared_ptr<TPageFileFolder> FFolder;
    std::int64_t FNumber;
};

}  // namespace qv
