/*
 * Gives tests readable failure values, folder snapshots and the output of outside programs. The
 * Python and LibreOffice helpers both go through RunTool, which reports a failed run as a test
 * failure and not as an exception. Callers therefore carry on after a failure, with whatever
 * output or path there is.
 */
#include "support/test_support.h"

#include <ostream>

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/files.h"

// GoogleTest finds PrintTo through the namespace of the argument's type, so the Qt overloads must
// stay global and the one for TRect in qv.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    constexpr int kMostShown = 200;
    *out << bytes.size() << " bytes " << testing::PrintToString(bytes.left(kMostShown).toStdString());
}

void qv::PrintTo(const TRect& rect, std::ostream* out) {
    *out << '(' << rect.Left << ", " << rect.Top << ")-(" << rect.Right << ", " << rect.Bottom << ')';
}

namespace qv::test {

QMap<QString, QByteArray> FilesIn(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator entries(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        // The "/" keeps an empty folder apart from an empty file, as both have no bytes.
        files.insert(entry.isDir() ? name + "/" : name, entry.isDir() ? QByteArray() : ReadFile(entry.filePath()));
    }
    return files;
}

QString SourcePath(const QString& relative) {
    // The macro must be a string literal, since it is joined to "/" at compile time.
    return QV_SOURCE_DIR "/" + relative;
}

QByteArray RunTool(const QString& program, const QStringList& arguments) {
    constexpr int kPatienceMs = 300'000;
    QProcess process;
    process.start(program, arguments, QIODevice::ReadOnly);
    const bool finished = process.waitForFinished(kPatienceMs);
    QByteArray output = process.readAllStandardOutput();
    // EXPECT lets the function go on, so the output is returned even after a failure.
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << " failed with code " << process.exitCode() << ":\n"
        << process.readAllStandardError().toStdString() << output.toStdString();
    return output;
}

QString RunPython(const QString& code, const QStringList& arguments) {
    // The utf8 mode makes Python print UTF-8 whatever the locale, which the decoding here relies
    // on.
    return QString::fromUtf8(RunTool("/usr/bin/python3", QStringList{"-X", "utf8", "-c", code} + arguments)).trimmed();
}

QString ConvertWithOffice(const QString& path, const QString& format) {
    const TTempFolder profile;  // Instances that share a profile would refuse to run side by side.
    RunTool("soffice", {"-env:UserInstallation=file://" + profile.Path(), "--headless", "--convert-to", format,
                        "--outdir", QFileInfo(path).absolutePath(), path});
    // The part before the colon is the extension: "txt:Text" gives ".txt".
    return WithExtension(path, "." + format.section(':', 0, 0));
}

QString ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return MessageOf(error);
    }
    ADD_FAILURE() << "no exception was raised";
    return {};
}

}  // namespace qv::test
