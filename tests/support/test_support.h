// What tests of every layer need: a folder to write in, outside tools as judges, and readable failure messages.
#pragma once

#include <functional>
#include <iosfwd>

#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/geometry.h"

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

namespace qv {
void PrintTo(const TRect& rect, std::ostream* out);
}

namespace qv::test {

/// A new empty folder that goes away with the object.
class TTempFolder {
public:
    QString Path() const { return FFolder.path(); }
    QString File(const QString& name) const { return FFolder.filePath(name); }

private:
    QTemporaryDir FFolder;
};

/// Everything under the folder by its relative path, a file with its bytes and a folder with a "/" and none.
QMap<QString, QByteArray> FilesIn(const QString& folder);

/// A file of the source tree.
QString SourcePath(const QString& relative);

/// Runs a program and returns its standard output. The test fails unless the exit code is 0.
QByteArray RunTool(const QString& program, const QStringList& arguments);
/// Runs the code with Debian's Python, which has the judges' modules, and returns what it printed, trimmed.
QString RunPython(const QString& code, const QStringList& arguments = {});
/// Has LibreOffice convert the file ("pdf", "png", "txt:Text") and returns the path of the result, which lies beside
/// it.
QString ConvertWithOffice(const QString& path, const QString& format);

/// The message of the exception that the action raises. The test fails when it raises none.
QString ErrorOf(const std::function<void()>& action);

}  // namespace qv::test
