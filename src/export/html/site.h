// The files of one positioned HTML export and the links between them: a main document, and beside it a folder for
// everything else.
#pragma once

#include <cstdint>

#include <QByteArrayView>
#include <QString>

namespace qv {

class TFileGroup;

/// Where a document lies, which decides how it reaches the other files.
enum class THPlace : std::uint8_t { Main, Folder };

class THSite {
public:
    /// Every file of the site is written through the group, which borrows nothing.
    THSite(const QString& mainFile, TFileGroup& files);

    /// The folder's name, and its full path.
    QString ImageFolder() const { return FBase + ".files"; }
    const QString& ImageFolderFull() const { return FFolderPath; }

    // Names of files in the folder.
    QString PageFileName(int page) const;
    QString NavigatorFileName(int item) const;
    QString StyleSheetName() const { return FBase + ".css"; }
    QString PrintSheetName() const { return FBase + "_print.css"; }

    /// The link to a file of the folder.
    QString Link(THPlace from, const QString& name) const;
    /// The link from the folder to the main document.
    QString LinkToMain() const;

    /// Makes the folder, in place of a plain file of its name. A failure shows when the first file is written.
    void MakeImageFolder() const;
    void WriteBinaryFile(const QString& name, QByteArrayView bytes) const;
    /// In code page 936.
    void WriteTextFile(const QString& name, const QString& text) const;

private:
    TFileGroup& FFiles;
    QString FMainName;
    QString FBase;
    QString FFolderPath;
};

}  // namespace qv
