#include "export/xls/html_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "export/markup.h"
#include "export/xls/html_text.h"
#include "platform/files.h"

namespace qv {
namespace {

QString PageName(int sheet) {
    return "Sheet" + QString::number(sheet);
}

void SaveFrameset(const QString& fileName, const QString& title, const QString& folder) {
    const QString link = LinkSegment(QFileInfo(folder).fileName());
    THtmlPage page(title);
    page.WriteCloseTag("HEAD");
    page.WriteLine(R"(<FRAMESET rows="39,*" border=0 width=0 frameborder=no framespacing=0>)", 1);
    page.WriteLine(QString(R"(<FRAME name="header" src="%1/header.htm" marginwidth=0 marginheight=0>)").arg(link), 2);
    page.WriteLine(QString(R"(<FRAME name="sheet" src="%1/Sheet0.htm">)").arg(link), 2);
    page.WriteCloseTag("FRAMESET", 1);
    page.Save(fileName);
}

void SaveTabStrip(const TQvXLSWorkbook& workbook, const QString& title, const QString& folder) {
    const QString tab = R"(<td bgcolor="#FFFFFF" nowrap><b><small><small>&nbsp;<A href="%1.htm" target=sheet>)"
                        R"(<font face="Arial">%2</FONT></A>&nbsp;</small></small></b></td>)";
    THtmlPage page(title);
    page.WriteOpenTag("STYLE");
    page.WriteLine(
        "<!--\r\nA { text-decoration:none; color:#000000; font-size:9pt; } A:Active { color : #0000E0}\r\n-->", 1);
    page.WriteCloseTag("STYLE");
    page.WriteCloseTag("HEAD");
    page.WriteLine(R"(<BODY topmargin=0 leftmargin=0 bgcolor="#808080">)");
    page.WriteLine("<TABLE border=0 cellspacing=1 height=100%>");
    page.WriteLine("<TR height=10><TD>", 1);
    page.WriteOpenTag("TR", 1);
    for (int i = 0; i < workbook.GetSheetCount(); ++i) {
        page.WriteLine(tab.arg(PageName(i), HtmlEscape(workbook.GetSheet(i).Name().Wide())));
    }
    for (const char* tag : {"TR", "TABLE", "BODY"}) {
        page.WriteCloseTag(tag);
    }
    page.Save(folder + "/header.htm");
}

}  // namespace

void TQvHTMLWriter::Save(const TQvXLSWorkbook& workbook, const QString& fileName) {
    const QString baseName = WithExtension(fileName, "");
    const QString folder = baseName + "_files";
    const QDir folderDir(folder);
    const bool folderExisted = folderDir.exists();
    const QStringList filesBefore = folderDir.entryList(QDir::Files | QDir::Hidden);
    // A folder that cannot be made shows when its first file is written.
    QDir().mkdir(folder);
    try {
        SaveTabStrip(workbook, baseName, folder);
        for (int i = 0; i < workbook.GetSheetCount(); ++i) {
            SaveSheetPage(workbook.GetSheet(i), folder, PageName(i));
        }
        // Last, so that a new frameset never points at pages that are missing.
        SaveFrameset(fileName, baseName, folder);
    } catch (...) {
        // A failed export takes back the files that it added, and the folder when it made that; what was there stays.
        for (const QString& name : folderDir.entryList(QDir::Files | QDir::Hidden)) {
            if (!filesBefore.contains(name)) {
                QFile::remove(folderDir.filePath(name));
            }
        }
        if (!folderExisted) {
            QDir().rmdir(folder);
        }
        throw;
    }
}

}  // namespace qv
