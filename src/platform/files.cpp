#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <unistd.h>

#include "platform/errors.h"

namespace qv {

TSafeFileStream::TSafeFileStream(const QString& path) : FFile(std::make_unique<QSaveFile>(path)) {
    if (!FFile->open(QIODevice::WriteOnly)) {
        RaiseWriteError();
    }
}

TSafeFileStream::~TSafeFileStream() = default;

void TSafeFileStream::Commit() {
    // commit() does not notice when its own last flush fails, and would put a cut file in place.
    if (!FFile->flush() || !FFile->commit()) {
        RaiseWriteError();
    }
}

std::int64_t TSafeFileStream::Position() const {
    return FFile->pos();
}

void TSafeFileStream::ReadDevice(void* /*buffer*/, std::int64_t /*count*/) {
    throw EStreamError(QString("文件只能写入:%1").arg(FFile->fileName()));
}

void TSafeFileStream::WriteDevice(const void* buffer, std::int64_t count) {
    if (FFile->write(static_cast<const char*>(buffer), count) != count) {
        RaiseWriteError();
    }
    FSize = std::max(FSize, Position());
}

void TSafeFileStream::SeekDevice(std::int64_t position) {
    if (!FFile->seek(position)) {
        RaiseWriteError();
    }
}

void TSafeFileStream::RaiseWriteError() const {
    throw EStreamError(QString("无法写入文件:%1 (%2)").arg(FFile->fileName(), FFile->errorString()));
}

namespace {

constexpr char kTemporarySuffix[] = ".qvtmp";

[[noreturn]] void RaiseWriteError(const QString& path, const QString& reason) {
    throw EStreamError(QString("无法写入文件:%1 (%2)").arg(path, reason));
}

/// A folder in the way of a file, or a file without a name, would only stop its rename, when other files of the group
/// already have their new content.
void RequireRoomForFile(const QString& path) {
    if (path.isEmpty() || QFileInfo(path).isDir()) {
        RaiseWriteError(path, QString::fromLocal8Bit(std::strerror(path.isEmpty() ? ENOENT : EISDIR)));
    }
}

/// Makes what was written last until now lasting, before it takes the place of the old file.
void FlushToDisk(QFile& file, const QString& path) {
    if (!file.flush() || ::fdatasync(file.handle()) != 0) {
        RaiseWriteError(
            path, file.error() != QFile::NoError ? file.errorString() : QString::fromLocal8Bit(std::strerror(errno)));
    }
}

}  // namespace

class TFileGroup::TMainStream final : public TStream {
public:
    /// Errors name the real file, which is the one that the user knows.
    explicit TMainStream(const QString& path) : FFile(TFileGroup::TemporaryName(path)), FPath(path) {
        if (!FFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            RaiseWriteError(path, FFile.errorString());
        }
    }

    QFile& File() { return FFile; }
    void FlushToDisk() { qv::FlushToDisk(FFile, FPath); }
    std::int64_t Size() const override { return FFile.size(); }
    std::int64_t Position() const override { return FFile.pos(); }

private:
    void ReadDevice(void* /*buffer*/, std::int64_t /*count*/) override {
        throw EStreamError(QString("文件只能写入:%1").arg(FFile.fileName()));
    }
    void WriteDevice(const void* buffer, std::int64_t count) override {
        if (FFile.write(static_cast<const char*>(buffer), count) != count) {
            RaiseWriteError(FPath, FFile.errorString());
        }
    }
    void SeekDevice(std::int64_t position) override {
        if (!FFile.seek(position)) {
            RaiseWriteError(FPath, FFile.errorString());
        }
    }

    QFile FFile;
    QString FPath;
};

TFileGroup::TFileGroup(const QString& mainFile) : FMainPath(mainFile) {
    RequireRoomForFile(mainFile);
    FMain = std::make_unique<TMainStream>(mainFile);
}

TFileGroup::~TFileGroup() {
    if (FMain) {
        FMain->File().close();
        QFile::remove(TemporaryName(FMainPath));
    }
    for (const QString& path : FWritten) {
        QFile::remove(TemporaryName(path));
    }
    for (auto folder = FMadeFolders.rbegin(); folder != FMadeFolders.rend(); ++folder) {
        QDir().rmdir(*folder);
    }
}

TStream& TFileGroup::MainFile() {
    return *FMain;
}

void TFileGroup::UseFolder(const QString& path) {
    const QDir folder(path);
    if (!folder.exists()) {
        if (QDir().mkdir(path)) {
            FMadeFolders.push_back(path);
        }
        return;
    }
    for (const QString& name : folder.entryList({QString("*") + kTemporarySuffix}, QDir::Files | QDir::Hidden)) {
        QFile::remove(folder.filePath(name));
    }
}

void TFileGroup::WriteFile(const QString& path, QByteArrayView bytes) {
    RequireRoomForFile(path);
    if (!FNames.contains(path)) {
        FNames.insert(path);
        FWritten.push_back(path);
    }
    QFile file(TemporaryName(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size()) {
        RaiseWriteError(path, file.errorString());
    }
    FlushToDisk(file, path);
}

void TFileGroup::Commit() {
    FMain->FlushToDisk();
    FMain->File().close();
    const auto rename = [](const QString& path) {
        // Unlike QFile::rename, this replaces the old file in one step.
        if (std::rename(QFile::encodeName(TemporaryName(path)).constData(), QFile::encodeName(path).constData()) != 0) {
            RaiseWriteError(path, QString::fromLocal8Bit(std::strerror(errno)));
        }
    };
    // Should a rename fail, the files that were renamed have no temporary file left to remove.
    for (const QString& path : FWritten) {
        rename(path);
    }
    FWritten.clear();
    rename(FMainPath);
    FMain.reset();
    FMadeFolders.clear();
}

QString TFileGroup::TemporaryName(const QString& path) {
    return path + kTemporarySuffix;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError) {
        throw EStreamError(QString("无法读取文件:%1 (%2)").arg(path, file.errorString()));
    }
    return bytes;
}

void WriteFile(const QString& path, QByteArrayView bytes) {
    TSafeFileStream file(path);
    file.WriteBytes(bytes);
    file.Commit();
}

bool FileExists(const QString& path) {
    return QFileInfo(path).isFile();
}

void MakeFolder(const QString& path) {
    if (!QDir().mkpath(path)) {
        throw EStreamError(QString("无法创建文件夹:%1").arg(path));
    }
}

QString FileExtension(const QString& path) {
    const qsizetype dot = path.lastIndexOf('.');
    return dot > path.lastIndexOf('/') ? path.mid(dot) : QString();
}

QString WithExtension(const QString& path, const QString& extension) {
    return path.chopped(FileExtension(path).size()) + extension;
}

QString HostFolder() {
    // Asked of the system, as there may be no application object yet.
    const QString program = QFile::symLinkTarget("/proc/self/exe");
    return program.left(program.lastIndexOf('/') + 1);
}

}  // namespace qv
