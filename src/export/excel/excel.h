// TQVExcel drives the spreadsheet application that is registered as "Excel.Application", late-bound. It owns the
// application that it starts, and quits it unless it was left open for the user. Columns and rows count from 1.
#pragma once

#include <optional>

#include <QString>

#include "platform/automation/dispatch_client.h"
#include "platform/color.h"
#include "platform/graphics/font.h"

class QImage;

namespace qv {

// The application's own values.
enum class TExcelHAlign { Left = -4131, Center = -4108, Right = -4152 };
enum class TExcelVAlign { Top = 1, Center = 2, Bottom = 3 };
enum class TExcelOrientation { Portrait = 1, Landscape = 2 };

/// Which sides of a cell have a line.
struct TExcelBorders {
    bool Left = false;
    bool Top = false;
    bool Right = false;
    bool Bottom = false;
};

/// 1 gives "A", 27 "AA" and 703 "AAA".
QString ColumnLetters(int column);
QString CellName(int column, int row);

class TQVExcel {
public:
    TQVExcel() = default;
    ~TQVExcel();
    TQVExcel(const TQVExcel&) = delete;
    TQVExcel& operator=(const TQVExcel&) = delete;

    /// Starts the application, hidden, with a new workbook; raises a clear error when that is not possible.
    void Start();
    /// Showing also gives the application back to the user. Does nothing unless it was started.
    void SetVisible(bool visible);
    /// Shows the application and lets go of it, so that it outlives this object.
    void LeaveOpen();
    /// Does nothing unless the application was started, and never raises.
    void Quit();
    /// A failed save leaves an existing file as it was.
    void SaveAs(const QString& fileName);

    void SetColumnWidth(int column, double characters);
    void SetRowHeight(int fromRow, int toRow, double points);
    void SetPageBreak(int row);
    /// Failures are ignored: the application refuses a page setup when it has no printer.
    void SetPageSetup(TExcelOrientation orientation, double left, double right, double top, double bottom);

    /// Chooses the range that the operations below work on; with a count below 1 the range stays, and the result is
    /// false.
    bool SelectRange(int column, int row, int columnCount, int rowCount);
    void SetValues(const TOleVariant& matrix);
    void MergeRange();
    /// Pastes through the clipboard and gives the picture its size in points.
    void PastePicture(const QImage& image, double width, double height);
    /// An empty name is skipped.
    void SetFontName(const TText& name);
    void SetFontSize(int points);
    void SetFontColor(TColor color);
    void SetFontStyle(TFontStyles style);
    void SetHorizontalAlignment(TExcelHAlign alignment);
    void SetVerticalAlignment(TExcelVAlign alignment);
    void SetFillColor(TColor color);
    /// The outer edges of the range.
    void SetBorders(const TExcelBorders& borders);
    void SetInsideVertical(bool drawn);
    void SetInsideHorizontal(bool drawn);

private:
    void OpenNewWorkbook();
    void SetBorderLine(int item, bool drawn);
    TDispatch RangeFont() const;
    TDispatch Selection(const TDispatch& range) const;

    TDispatch FApplication;
    TDispatch FWorkbook;
    TDispatch FSheet;
    TDispatch FRange;
    int FPictureCount = 0;
};

/// Has the application open the file and save it again; then leaves it open for the user, or quits it. When the
/// application cannot be started, nothing is done and the reason is returned; a later failure raises.
std::optional<QString> ReSaveInExcel(const QString& fileName, bool leaveOpen);

}  // namespace qv
