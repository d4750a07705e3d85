/*
 * Saves a workbook as a set of linked pages through one TFileGroup: the tab strip first, then a
 * page for each sheet, then the frameset that shows them, and Commit last. The pages find one
 * another by name alone: PageName numbers the sheet files, and the tabs open them in the frame
 * that the frameset calls "sheet".
 */
#include "export/xls/html_writer.h"

#include <QFileInfo>

#include "export/markup.h"
#include "export/xls/html_text.h"
#include "platform/files.h"

namespace qv {
namespace {

// Counts from 0 by position and ignores the sheet's own name, so the first sheet is Sheet0.htm,
// which the frameset loads at the start.
QString PageName(int sheet) {
    return "Sheet" + QString::number(sheet);
}

void SaveFrameset(TStream& file, const QString& title, const QString& folder) {
    // Only the last part of the path goes into the links: "D:/out/stock_files" gives
    // "stock_files/header.htm", relative to the frameset, so file and folder can move together.
    const QString link = LinkSegment(QFileInfo(folder).fileName());
    THtmlPage page(title);
    page.WriteCloseTag("HEAD");
    page.WriteLine(R"(<FRAMESET rows="39,*" border=0 width=0 frameborder=no framespacing=0>)", 1);
    page.WriteLine(QString(R"(<FRAME name="header" src="%1/header.htm" marginwidth=0 marginheight=0>)").arg(link), 2);
    page.WriteLine(QString(R"(<FRAME name="sheet" src="%1/Sheet0.htm">)").arg(link), 2);
    page.WriteCloseTag("FRAMESET", 1);
    file.WriteBytes(page.Finish());
}

void SaveTabStrip(const TQvXLSWorkbook& workbook, TFileGroup& files, const QString& title, const QString& folder) {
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
        // Both values go into one arg call, which fills the places in a single pass, so a sheet
        // name that holds "%1" stays as it is.
        page.WriteLine(tab.arg(PageName(i), HtmlEscape(workbook.GetSheet(i).Name().Wide())));
    }
    for (const char* tag : {"TR", "TABLE", "BODY"}) {
        page.WriteCloseTag(tag);
    }
    files.WriteFile(folder + "/header.htm", page.Finish());
}

}  // namespace

void TQvHTMLWriter::Save(const TQvXLSWorkbook& workbook, const QString& fileName) {
    const QString baseName = WithExtension(fileName, "");
    const QString folder = baseName + "_files";
    // A failed save leaves the old site as it was, and takes back a folder that it made.
    TFileGroup files(fileName);
    files.UseFolder(folder);
    SaveTabStrip(workbook, files, baseName, folder);
    for (int i = 0; i < workbook.GetSheetCount(); ++i) {
        SaveSheetPage(workbook.GetSheet(i), files, folder, PageName(i));
    }
    SaveFrameset(files.MainFile(), baseName, folder);
    files.Commit();
}

}  // namespace qv
