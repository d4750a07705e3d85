// Reading files, and replacing them so that a failed save leaves the old file whole.
// Every failure raises EStreamError with the file's name and the system's reason.
#pragma once

#include <memory>
#include <vector>

#include <QByteArray>
#include <QSet>
#include <QString>

#include "platform/stream.h"

class QSaveFile;

namespace qv {

/// Writes under a temporary name. Commit gives the file its real name; without it nothing is left behind.
class TSafeFileStream final : public TStream {
public:
    explicit TSafeFileStream(const QString& path);
    ~TSafeFileStream() override;

    void Commit();

    std::int64_t Size() const override { return FSize; }
    std::int64_t Position() const override;

private:
    void ReadDevice(void* buffer, std::int64_t count) override;
    void WriteDevice(const void* buffer, std::int64_t count) override;
    void SeekDevice(std::int64_t position) override;
    [[noreturn]] void RaiseWriteError() const;

    std::unique_ptr<QSaveFile> FFile;
    std::int64_t FSize = 0;
};

/// The files of one document that spans several, such as a page and the folder of its parts, written so that a reader
/// finds the old files or the new ones: each is written under its temporary name, and Commit gives them their names,
/// the main file last. Without Commit the group takes back what it wrote, and the folders that it made. A process that
/// is killed before Commit leaves temporary files only, which the next group of the same main file removes; only one
/// killed while Commit renames leaves new parts beside the old main file.
class TFileGroup {
public:
    /// Opens the main file's temporary file, in place of one left behind.
    explicit TFileGroup(const QString& mainFile);
    ~TFileGroup();
    TFileGroup(const TFileGroup&) = delete;
    TFileGroup& operator=(const TFileGroup&) = delete;

    /// Written until Commit.
    TStream& MainFile();
    /// Makes the folder when it is missing; a failure shows when its first file is written. Removes the temporary
    /// files left in it, which belong to no one else.
    void UseFolder(const QString& path);
    /// Writes the bytes under the file's temporary name; a file written again is replaced.
    void WriteFile(const QString& path, QByteArrayView bytes);
    void Commit();

    /// The temporary name of a file of a group: the name followed by ".qvtmp".
    static QString TemporaryName(const QString& path);

private:
    class TMainStream;

    QString FMainPath;
    std::unique_ptr<TMainStream> FMain;
    std::vector<QString> FWritten;  ///< the real names, in the order of writing
    QSet<QString> FNames;
    std::vector<QString> FMadeFolders;
};

QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, QByteArrayView bytes);
bool FileExists(const QString& path);
/// Makes the folder and its missing parents.
void MakeFolder(const QString& path);

/// The extension with its dot, as written (".PDF"); empty when the name has none.
QString FileExtension(const QString& path);
/// The path with another extension, given with its dot; an empty one removes it.
QString WithExtension(const QString& path, const QString& extension);

/// The folder of the host program, ending with "/".
QString HostFolder();

}  // namespace qv
