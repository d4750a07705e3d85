/*
 * Drives Excel through automation calls that are looked up by name. Start opens a hidden
 * application with one new workbook; SelectRange then sets the range that the value, font, border,
 * fill and picture methods work on. SaveAs writes the workbook, and the object finally either
 * quits the application or hands it to the user with LeaveOpen. ReSaveInExcel stands apart and
 * uses an application of its own.
 */
#include "export/excel/excel.h"

#include <utility>

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QUuid>

#include "platform/automation/class_registry.h"
#include "platform/automation/status.h"
#include "platform/files.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

constexpr char kProgId[] = "Excel.Application";

// These are values of Excel's own enumerations; calls by name take them as plain numbers, so they
// must match Excel exactly.
constexpr int kNoLine = -4142;
constexpr int kContinuousLine = 1;
constexpr int kLeftEdge = 7;
constexpr int kTopEdge = 8;
constexpr int kBottomEdge = 9;
constexpr int kRightEdge = 10;
constexpr int kInsideVertical = 11;
constexpr int kInsideHorizontal = 12;
constexpr int kManualPageBreak = -4135;
constexpr int kNormalWorkbook = -4143;
constexpr int kAccessUnchanged = 1;

TDispatch StartApplication() {
    try {
        return CreateObject(kProgId);
    } catch (const EAutomationError& error) {
        // An Excel that is not registered gets a message of its own. Both cases keep the original
        // status in the new exception.
        const QString reason = error.Status() == REGDB_E_CLASSNOTREG
                                   ? QString("本机没有注册自动化服务器\"%1\"").arg(kProgId)
                                   : MessageOf(error);
        throw EAutomationError(error.Status(), "无法启动Excel: " + reason);
    }
}

// Swallows failures because it runs in destructors and during unwinding, where a second exception
// would end the program.
void QuitQuietly(const TDispatch& application) noexcept {
    try {
        application.Call("Quit");
    } catch (const std::exception&) {
        // An application that no longer answers is as good as gone.
    }
}

/// Keeps an existing file out of the way while another program writes its successor, and brings it back unless that
/// succeeded. Writing under a temporary name would not do: the application keeps the workbook open under that name.
class TFileBackup {
public:
    // If the rename fails, the constructor throws, so the destructor does not run and the existing
    // file stays in place. The backup sits in the same folder under a unique suffix.
    explicit TFileBackup(const QString& path) : FPath(path) {
        if (!FileExists(path)) {
            return;
        }
        FBackup = path + "." + QUuid::createUuid().toString(QUuid::Id128);
        if (QFile file(path); !file.rename(FBackup)) {
            throw EStreamError("无法替换文件\"" + path + "\": " + file.errorString());
        }
    }
    ~TFileBackup() {
        if (!FSucceeded) {
            // Removes what a failed save left behind. This must come before the rename below,
            // since QFile::rename does not replace an existing file.
            QFile::remove(FPath);
        }
        if (!FBackup.isEmpty()) {
            FSucceeded ? QFile::remove(FBackup) : QFile::rename(FBackup, FPath);
        }
    }
    TFileBackup(const TFileBackup&) = delete;
    TFileBackup& operator=(const TFileBackup&) = delete;

    void Succeed() { FSucceeded = true; }

private:
    QString FPath;
    QString FBackup;
    bool FSucceeded = false;
};

}  // namespace

QString ColumnLetters(int column) {
    constexpr int kLetterCount = 26;
    QString letters;
    // Letters have no zero digit, hence the column - 1. For 28, 27 % 26 = 1 gives B and 27 / 26 =
    // 1 goes on to give A, so AB; 26 gives Z and ends. A column below 1 gives an empty text.
    for (; column > 0; column = (column - 1) / kLetterCount) {
        letters.prepend(QChar(u'A' + (column - 1) % kLetterCount));
    }
    return letters;
}

QString CellName(int column, int row) {
    return ColumnLetters(column) + QString::number(row);
}

TQVExcel::~TQVExcel() {
    Quit();
}

void TQVExcel::Start() {
    // Ends an application left from an earlier Start, so one object holds at most one.
    Quit();
    FApplication = StartApplication();
    try {
        OpenNewWorkbook();
    } catch (...) {
        // Without this, a failure halfway would leave an invisible application running.
        Quit();
        throw;
    }
}

void TQVExcel::OpenNewWorkbook() {
    for (const char* feature :
         {"EnableEvents", "EnableAutoComplete", "EnableAnimations", "ScreenUpdating", "Interactive", "DisplayAlerts"}) {
        // With DisplayAlerts off, Excel does not stop at a question that nobody could see in its
        // hidden window.
        FApplication.Object("Application").Put(feature, false);
    }
    FWorkbook = FApplication.Object("WorkBooks").Object("Add");
    FSheet = FWorkbook.Object("WorkSheets", {1});
    FSheet.Object("Cells").Put("WrapText", true);
    // A new sheet has no pictures, and PastePicture finds its picture by this count.
    FPictureCount = 0;
}

void TQVExcel::SetVisible(bool visible) {
    if (!FApplication) {
        return;
    }
    if (visible) {
        // Interactive has to be on again before the user gets the window, or Excel would ignore
        // the keyboard and mouse.
        for (const char* feature : {"Interactive", "ScreenUpdating", "DisplayAlerts"}) {
            FApplication.Object("Application").Put(feature, true);
        }
    }
    FApplication.Put("Visible", visible);
}

void TQVExcel::LeaveOpen() {
    SetVisible(true);
    // Drops the references without quitting, so the destructor's Quit finds no application and
    // leaves the user's window open.
    FRange = FSheet = FWorkbook = FApplication = {};
}

void TQVExcel::Quit() {
    // Released before the application, since references still held can keep Excel running after
    // Quit. Emptying FApplication first makes a second Quit harmless.
    FRange = FSheet = FWorkbook = {};
    if (FApplication) {
        QuitQuietly(std::exchange(FApplication, {}));
    }
}

void TQVExcel::SaveAs(const QString& fileName) {
    // The application has a working folder of its own.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    const TOleVariant none = TOleVariant::Missing();
    TFileBackup backup(path);
    // The arguments go by position, so the omitted ones need a placeholder to keep the access mode
    // in seventh place. If the call throws, Succeed is not reached and the backup brings the old
    // file back.
    FWorkbook.Call("SaveAs", {path, kNormalWorkbook, none, none, none, none, kAccessUnchanged, none, none, none});
    backup.Succeed();
}

void TQVExcel::SetColumnWidth(int column, double characters) {
    FSheet.Object("Columns").Object("Columns", {column}).Put("ColumnWidth", characters);
}

void TQVExcel::SetRowHeight(int fromRow, int toRow, double points) {
    const QString rows = QString("%1:%2").arg(fromRow).arg(toRow);
    Selection(FApplication.Object("ActiveSheet").Object("Rows", {rows})).Put("RowHeight", points);
}

void TQVExcel::SetPageBreak(int row) {
    FSheet.Object("Rows", {row}).Put("PageBreak", kManualPageBreak);
}

void TQVExcel::SetPageSetup(TExcelOrientation orientation, double left, double right, double top, double bottom) {
    try {
        const TDispatch setup = FApplication.Object("ActiveSheet").Object("PageSetup");
        setup.Put("LeftMargin", left);
        setup.Put("RightMargin", right);
        setup.Put("TopMargin", top);
        setup.Put("BottomMargin", bottom);
        FSheet.Object("PageSetup").Put("Orientation", static_cast<int>(orientation));
    } catch (const EAutomationError&) {
        // The sheet keeps its default setup.
    }
}

bool TQVExcel::SelectRange(int column, int row, int columnCount, int rowCount) {
    // An empty range returns false and keeps the previous FRange, so a caller that ignores the
    // result would format the earlier cells.
    if (columnCount < 1 || rowCount < 1) {
        return false;
    }
    // Column 2, row 3 with 2 columns and 4 rows becomes B3 to C6.
    FRange = FSheet.Object("Range", {CellName(column, row), CellName(column + columnCount - 1, row + rowCount - 1)});
    return true;
}

TDispatch TQVExcel::Selection(const TDispatch& range) const {
    range.Call("Select");
    return FApplication.Object("Selection");
}

TDispatch TQVExcel::RangeFont() const {
    return FRange.Object("Cells").Object("Font");
}

void TQVExcel::SetValues(const TOleVariant& matrix) {
    FRange.Put("Value", matrix);
}

void TQVExcel::MergeRange() {
    FRange.Put("MergeCells", true);
}

void TQVExcel::PastePicture(const QImage& image, double width, double height) {
    // Replaces whatever the user had on the clipboard.
    QGuiApplication::clipboard()->setImage(image);
    FRange.Call("PasteSpecial");
    // Relies on each paste adding one picture at the end of the sheet's list. The count rises
    // after the paste, so a paste that throws leaves it in step.
    const TDispatch picture = FSheet.Object("Pictures", {++FPictureCount});
    picture.Put("Width", width);
    picture.Put("Height", height);
}

void TQVExcel::SetFontName(const TText& name) {
    // An empty name leaves the font of the range as it is.
    if (!name.IsEmpty()) {
        RangeFont().Put("Name", name);
    }
}

void TQVExcel::SetFontSize(int points) {
    RangeFont().Put("Size", points);
}

void TQVExcel::SetFontColor(TColor color) {
    RangeFont().Put("Color", ColorToRgb(color));
}

void TQVExcel::SetFontStyle(TFontStyles style) {
    const TDispatch font = RangeFont();
    font.Put("Bold", (style & kFontBold) != 0);
    font.Put("Italic", (style & kFontItalic) != 0);
    font.Put("Underline", (style & kFontUnderline) != 0);
}

void TQVExcel::SetHorizontalAlignment(TExcelHAlign alignment) {
    Selection(FRange).Object("Columns").Put("HorizontalAlignment", static_cast<int>(alignment));
}

void TQVExcel::SetVerticalAlignment(TExcelVAlign alignment) {
    Selection(FRange).Object("Rows").Put("VerticalAlignment", static_cast<int>(alignment));
}

void TQVExcel::SetFillColor(TColor color) {
    FRange.Object("Interior").Put("Color", ColorToRgb(color));
}

void TQVExcel::SetBorderLine(int item, bool drawn) {
    // False writes "no line" explicitly, so it also clears a border set earlier.
    FRange.Object("Cells").Object("Borders").Object("Item", {item}).Put("LineStyle", drawn ? kContinuousLine : kNoLine);
}

void TQVExcel::SetBorders(const TExcelBorders& borders) {
    SetBorderLine(kLeftEdge, borders.Left);
    SetBorderLine(kRightEdge, borders.Right);
    SetBorderLine(kTopEdge, borders.Top);
    SetBorderLine(kBottomEdge, borders.Bottom);
}

void TQVExcel::SetInsideVertical(bool drawn) {
    SetBorderLine(kInsideVertical, drawn);
}

void TQVExcel::SetInsideHorizontal(bool drawn) {
    SetBorderLine(kInsideHorizontal, drawn);
}

// Returns a message if Excel cannot be started and nullopt on success; a failure to open or save
// comes out as an exception.
std::optional<QString> ReSaveInExcel(const QString& fileName, bool leaveOpen) {
    TDispatch application;
    try {
        application = StartApplication();
    } catch (const EAutomationError& error) {
        return MessageOf(error);
    }
    // Quits on an exception too, unless the application is to stay open.
    const TScopeExit quit([&] {
        if (!leaveOpen) {
            QuitQuietly(application);
        }
    });
    application.Object("Workbooks").Call("Open", {fileName});
    // The application was started just above, so the workbook opened is item 1.
    application.Object("WorkBooks").Object("Item", {1}).Call("Save");
    if (leaveOpen) {
        application.Put("Visible", true);
    }
    return std::nullopt;
}

}  // namespace qv
