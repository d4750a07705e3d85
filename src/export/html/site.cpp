/*
 * Derives the file names of an export from the name of its main document, builds the links between
 * them and passes the writes to the file group. Names carry no path: links and writes add the
 * folder themselves. The folder has to be made before anything is written into it.
 */
#include "export/html/site.h"

#include <QFile>
#include <QFileInfo>

#include "export/html/css.h"
#include "export/markup.h"
#include "platform/files.h"

namespace qv {

// For out/sales.html the base is "sales" and the folder out/sales.files. FBase is computed from
// FMainName, so FMainName must stay declared before it.
THSite::THSite(const QString& mainFile, TFileGroup& files)
    : FFiles(files),
      FMainName(QFileInfo(mainFile).fileName()),
      FBase(WithExtension(FMainName, "")),
      FFolderPath(WithExtension(mainFile, ".files")) {}

QString THSite::PageFileName(int page) const {
    return Filled(u"%1_%2.html", FBase, page);
}

QString THSite::NavigatorFileName(int item) const {
    return Filled(u"%1_NAV_%2.html", FBase, item);
}

QString THSite::Link(THPlace from, const QString& name) const {
    return from == THPlace::Main ? LinkSegment(ImageFolder()) + "/" + LinkSegment(name) : LinkSegment(name);
}

QString THSite::LinkToMain() const {
    return "../" + LinkSegment(FMainName);
}

void THSite::MakeImageFolder() const {
    if (QFileInfo(FFolderPath).isFile()) {
        QFile::remove(FFolderPath);
    }
    FFiles.UseFolder(FFolderPath);
}

void THSite::WriteBinaryFile(const QString& name, QByteArrayView bytes) const {
    FFiles.WriteFile(FFolderPath + "/" + name, bytes);
}

void THSite::WriteTextFile(const QString& name, const QString& text) const {
    WriteBinaryFile(name, TText(text).Bytes());
}

}  // namespace qv
