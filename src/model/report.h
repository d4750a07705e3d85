// TQvReport: one page of a report document and, at the top, the document itself. It owns its
// rows, free objects, sub-pages, style and prepared pages; sub-pages and scratch pages share the
// data list and variables of the report that they serve. Each duty has its own source file.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArrayView>
#include <QString>

#include "model/head_foot.h"
#include "model/line.h"
#include "model/macros.h"
#include "model/object.h"
#include "model/options.h"
#include "model/prepared_pages.h"
#include "model/print/page_metrics.h"
#include "model/template_version.h"
#include "platform/graphics/picture.h"
#include "script/parser.h"

class QDialog;
class QTimer;

namespace qv {

class TField;
class TQvCustDataBuilder;
class TQvDataList;
class TQvDesignWindow;
class TQvModifyLogList;
class TQvPage;
class TQvPageObserver;
class TQvPreviewSite;
class TQvStyle;
class TQvVariants;
struct TPrintRange;

enum class TQvPageType : std::uint8_t { ptReport, ptDialog };
enum class TQvDialogKind : std::uint8_t { Dialog = 1, DataModule = 2 };
enum class TQvDialogBorder : std::uint8_t { bsSizeable = 2, bsDialog = 3 };
enum class TQvDialogPosition : std::uint8_t { poDesigned = 0, poScreenCenter = 4 };
enum class TQvBackPictureMode : std::uint8_t { Tiled, Stretched, Positioned };

/// A page holds up to this many sub-pages: a page record has no room for more.
inline constexpr int kMaxSubPages = 10;

/// Bits of TQvReport::State.
enum TQvReportState : std::uint8_t {
    kStateDesigning = 1,
    kStatePreparing = 2,
    kStateScratch = 4,
    kStateSecondPass = 8,
};

/// Bits of TQvReport::ExtendProps.
enum TQvPageFlag : std::int32_t {
    IfPrintFillRep = 1,  ///< print onto preprinted forms: content only
    IfDontPrintBkPic = 2,
    IfKeepPageFooter = 4,  ///< page-foot bands stay at the bottom of the page
    IfKeepFrame = 8,       ///< the blank area keeps the outer frame lines
    IfCalcAfterPage = 16,  ///< rows outside bands are calculated after the page
    IfLockGrid = 32,
};

/// Whether a grid operation lays the rows out, or its caller will after a whole batch.
enum class TQvRelayout : bool { Later, Now };

constexpr int kNoPaperBin = 0xFFFF;

class TQvReport : public TQvObject {
public:
    using TNotifyEvent = std::function<void(TQvReport&)>;

    TQvReport();
    ~TQvReport() override;

    // ---- The page tree and the page's settings (report.cpp) ----
    /// Takes the page over; it then shares this page's data list and variables. Raises when the page has
    /// kMaxSubPages already, unless it is output being built, which holds the pages that follow it here.
    TQvPage& AddPage(std::unique_ptr<TQvPage> page);
    /// Frees a direct sub-page.
    void DeletePage(const TQvReport& page);
    void ClearPages();
    int PageCount() const { return static_cast<int>(Pages.size()); }
    /// Raises for an index outside the sub-pages.
    TQvPage& GetPage(int index) const;
    /// Among the direct sub-pages, ignoring case.
    TQvPage* FindPage(const TText& name) const;
    /// This page, then its sub-pages depth first.
    std::vector<TQvReport*> GetAllPages();
    TQvReport& TopReport();
    const TQvReport& TopReport() const;
    /// Warns and keeps the old name when a sibling has the new one.
    void SetPageName(const TText& name);
    bool IsDialog() const { return PageType != TQvPageType::ptReport; }
    bool IsEmpty() const { return Rows.empty() && Objects.empty() && Pages.empty(); }

    /// Sets State here and on all sub-pages.
    void SetState(std::uint8_t state);
    bool HasState(TQvReportState bit) const { return (State & bit) != 0; }
    bool GetFlag(TQvPageFlag flag) const { return (ExtendProps & flag) != 0; }
    void SetFlag(TQvPageFlag flag, bool on);
    /// In 0.1 mm; lays the rows out.
    void SetMargins(const TRect& margins);
    /// Derives the pixel size and margins from the paper, and lays the rows out.
    void UpdatePixelSize();
    /// An empty picture removes the background picture.
    void SetBackPicture(const TPicture& picture);
    /// Repaints the bound grid control.
    void UpdateControl() const;
    void SetShowModifyLog(bool on);
    void DoGetModifyLog(int row, int column, TQvModifyLogList& list);
    /// Opens PageScript in the designer's script editor.
    void EditPageScript();
    TVariant GetPropValue(const TText& name) override;

    // ---- Data (report.cpp) ----
    void SetDataSets(std::shared_ptr<TQvDataList> list) { DataSets = std::move(list); }
    void SetVariants(std::shared_ptr<TQvVariants> list) { Variants = std::move(list); }
    /// Makes this page and its sub-pages use the other page's data list and variables.
    void ShareDataOf(const TQvReport& other);
    /// False on a sub-page or scratch page that uses another page's data list.
    bool OwnsDataSets() const { return DataSets == FOwnDataSets; }
    /// Enters the custom tables into the data list; nothing while the report has none of its own.
    void BuildCustomData();
    /// Drops the schema tables and variable names that a template put into this page's own lists.
    void ClearTemplateData();
    /// Both lists are separated by commas. Raises for an unknown data set.
    void SetFieldDisplayLabels(const TText& dataSetName, const TText& fieldNames, const TText& labels);

    // ---- Free objects (report_objects.cpp) ----
    int ObjectCount() const { return static_cast<int>(Objects.size()); }
    /// Takes the view over, binds it to this page and gives it an ObjectID if it has none.
    TQvView& AddObject(std::unique_ptr<TQvView> view);
    /// The same at a place in the drawing order; the index is held within the list.
    TQvView& InsertObject(int index, std::unique_ptr<TQvView> view);
    /// Hands an object over to the caller; none for an index outside the list.
    std::unique_ptr<TQvView> TakeObject(int index);
    void DeleteObject(int index);
    // Both answer -1 when there is none.
    int IndexOfObject(const TQvView& view) const;
    int IndexOfObjectID(int id) const;
    /// On this page, then on its sub-pages, ignoring case.
    TQvView* FindObject(const TText& name) const;
    /// Sets every object's name again, so that wrapped components take it.
    void RefreshObjectNames();
    /// Anchors every free view to the grid cell under its top-left corner.
    void PrepareObjects();
    /// Empties the page: objects, rows, macros, style, header, footer, sub-pages and background.
    void ClearObjects();

    // ---- Rows (report_rows.cpp). Ranges include both ends; one outside the grid does nothing. ----
    int RowCount() const { return static_cast<int>(Rows.size()); }
    /// None for an index outside the grid.
    TQvReportLine* GetRow(int index) const;
    /// Lays out the rows of the range, which is first cut to the grid.
    void UpdateRows(int from, int to);
    void UpdateAllRows() { UpdateRows(0, RowCount() - 1); }
    /// The first row of the merges that reach into the row from above, or the row itself.
    int MergeTop(int row) const;
    /// Replaces everything by a table of equal cells. Raises for fewer than one column.
    void NewTable(int columns, int rows);
    /// Appends an empty row shaped like the last one; none on a page without rows.
    TQvReportLine* AddRow();
    /// Inserts an empty row shaped like the one at the index in front of it.
    void InsertRow(int index);
    /// Moves the rows into the page, with their anchored views; `rows` is left empty.
    void InsertRowList(int index, TQvRowList& rows);
    void AppendRows(TQvRowList& rows);
    /// Puts the rows in the place of one that is being calculated. That one lives on until CalcRows is done with it.
    void ReplaceRow(const TQvReportLine& row, TQvRowList rows);
    void CopyRowsAbove(int from, int to);
    void CopyRowsBelow(int from, int to);
    /// Moves rows with their anchored views to the end of `rows`, undoing merges across the cut.
    /// With TQvRelayout::Later the remaining rows keep their old Index and Top.
    void CutRows(int from, int to, TQvRowList& rows, TQvRelayout relayout = TQvRelayout::Now);
    void CutBand(const TQvBand& band, TQvRowList& rows);
    void DeleteRowRange(int from, int to);
    /// Deletes the band's rows and empties the band.
    void DeleteBand(TQvBand& band);
    void ClearRows();
    /// Clears the texts and values.
    void ClearRowRange(int from, int to);
    void ClearBand(const TQvBand& band);

    // ---- Cells (report_cells.cpp). A `range` is (left column, top row, right column, bottom row).
    /// None for a place outside the grid.
    TQvReportCell* GetCell(int row, int column) const;
    /// The cells of the range's rows that lie between the outer edges of its two corner cells.
    TQvCellList GetCellsInRect(const TRect& range, bool skipCovered) const;
    /// From the first corner cell to the second, in pixels; `kind` picks each cell's rectangle.
    TRect GetCellRect(const TRect& range, TRect (TQvReportCell::*kind)() const = &TQvReportCell::GetBoundsRect) const;
    /// Copies cells inside their own rows, in front of or behind them; answers the copies.
    TQvCellList CloneCells(const TQvCellList& cells, bool before, TQvRelayout relayout = TQvRelayout::Now);
    void CloneCellList(const TQvCellList& cells, bool before) { CloneCells(cells, before); }
    void CloneCellsInRect(const TRect& range);
    /// Frees the cells with all that they cover, and rows left empty.
    void DeleteCells(TQvCellList cells, TQvRelayout relayout = TQvRelayout::Now);
    /// `position` is (column, row).
    TQvReportCell* ReplaceCell(TPoint position, const TQvClass& cellClass);
    /// Answers the master; none, with nothing changed, unless the cells form a rectangle.
    TQvReportCell* MergeCells(TQvCellList cells, TQvRelayout relayout = TQvRelayout::Now);
    TQvReportCell* MergeRect(const TRect& range, TQvRelayout relayout = TQvRelayout::Now);

    // ---- Calculation (report_cells.cpp) ----
    /// From the last row of the range up to the first.
    void CalcRows(int from, int to);
    void CalcBand(const TQvBand& band);
    void CalcCellList(const TQvCellList& cells);
    /// The free cells that are not anchored, then the page script. In the second pass of preparing, only the cells that
    /// wait for it: the data sets stand after the last record then, and the others keep what they read of their page.
    void CalcObjects(bool secondPass = false);
    void CalcAll();

    // ---- The template record (report_stream.cpp) ----
    /// Raises for a damaged record, leaving the page partly read.
    bool LoadFromStream(TStream& stream);
    /// Raises when the record cannot be written.
    void WriteToStream(TStream& stream, bool withPages);
    /// Loads the page from a record written without sub-pages, and keeps the sub-pages that it has now.
    void LoadKeepingPages(QByteArrayView pageRecord);
    /// WriteToStream that answers false instead of raising.
    bool SaveToStream(TStream& stream, bool withPages = true);
    /// Becomes a copy of the source, with its free views anchored.
    void AssignReport(TQvReport& source, bool withPages);

    // ---- Where templates are kept (report_storage.cpp). A failed save leaves its target whole. --
    void LoadFromFile(const QString& fileName);
    void SaveToFile(const QString& fileName);
    bool LoadFromHexString(const TText& text);
    bool SaveToHexString(TText& text);
    void LoadFromBlobField(TField& field);
    void SaveToBlobField(TField& field);
    void LoadFromURL(const QString& url);
    void SaveToURL(const QString& url);
    /// Saves to where the template came from, asking for a file name if need be. False when the template was to be
    /// stored and was not; a read-only one is kept as it is.
    bool Save();

    // ---- Script binding (script_binding.cpp) ----
    /// Makes the report parser resolve names and calls against this report.
    void BindParser();

    // ---- Preparation (prepare/) ----
    /// Makes the prepared pages of the whole page tree. The template is reloaded afterwards, also after a failure:
    /// its rows, cells, objects, sub-pages and style are then new objects.
    void Prepare();
    /// The part of Prepare that concerns this page, without dialog pages and without the reload.
    void PrepareReport();
    void StopPrepare() { Stopped = true; }
    /// True also while a preparation waits for its timer.
    bool IsPreparing() const;
    /// True while Prepare runs, its BeforePrepare event included.
    bool InPrepare() const { return FInPrepare; }
    /// True while Prepare makes pages: from its start to its end but for its BeforePrepare event, whose edits still
    /// reach that run's pages. An edit of the template at any other time would be undone by the reload at its end.
    bool MakesPages() const { return FInPrepare && !FInBeforePrepare; }
    /// True while any report of the process makes pages; they all read the process-wide data tables.
    static bool AnyMakesPages();
    /// Raises while the report is Busy.
    void RequireIdle() const;
    /// Frees the prepared pages, also those of sub-pages.
    void ClearPrepared();
    /// Brings the prepared pages up to date with what was edited in a preview.
    void CollectPreviewEdits();
    int PreparedPageCount() const { return static_cast<int>(PreparedPages.size()); }
    /// Numbers the page that comes after the prepared ones: the host hears of it when `tellHost` is set.
    int NextPageNumber(bool tellHost = true);
    /// Gives the page about to be stored its number, which the host may change.
    int NumberPage(int number);
    void RunPageScript(const TStringList& script);
    void FitHeightToContent();
    void ShowPreview(bool forcePrepare);
    void ShowInPreview(TQvPreviewSite& preview, bool modal, bool prepare);
    /// The modal designer; true when it was closed with OK.
    bool DesignReport();
    void DesignInForm(TQvDesignWindow& window, bool show);

    // ---- Printer, printing and page drawing (print/) ----
    /// False when the printer refuses the paper and takes a custom one of that size instead.
    bool SetPaper(int code, int width, TPrinterOrientation orientation, int bin, int height);
    bool SetPrinter(int previousIndex, int index);
    bool SetPrinterByName(const TText& name);
    void ApplyPrinterSettings();
    void PrintWithDialog();
    /// The print dialog for the prepared pages; none when it is cancelled or there is no page.
    std::optional<TPrintRange> AskPrintRange();
    /// Prints on the printer that the print dialog was left with.
    void PrintChosenRange(const TPrintRange& range);
    void PrintReport();
    /// Pages count from 0. Raises, before anything is printed, for a range that leaves the prepared pages.
    void PrintPages(int from, int to, int copies);
    void PrintOddEven(bool oddPages);
    void CancelPrint() { PrintCancelled = true; }
    void ShowDoubleSidePrint();
    void SetupCanvasScale(TCanvas& canvas, int width, int height) const;
    /// Whether the sheet lies across the paper's stored size, as a landscape page of a standard paper stored upright
    /// does. A custom paper's size alone says how it lies.
    bool IsSheetTurned() const;
    /// The sheet that the page is output on, in page pixels: the paper as the page lies on it.
    TSize SheetSizePx() const;
    void DrawBackground(TCanvas& canvas, bool forPrinting) const;
    /// Rows, free objects, header and footer.
    void DrawGrid(TCanvas& canvas);
    /// Loads a prepared page, with its header and footer, into a scratch page. Raises for an index outside the pages.
    void LoadPreparedPage(int index, TQvReport& page) const;
    /// The whole page as output, in page pixels: background and grid.
    void DrawPage(TCanvas& canvas, bool forPrinting);
    TRect HeaderRect() const;
    TRect FooterRect() const;

    // ---- Content ----
    TText PageName = "主页面";
    TQvPageType PageType = TQvPageType::ptReport;
    TQvRowList Rows;
    TQvViewList Objects;  ///< in drawing order; add and remove through the operations above
    std::vector<std::unique_ptr<TQvPage>> Pages;
    TQvMacros Macros;
    std::unique_ptr<TQvStyle> Styler;
    TQvPgHeadFoot Header;
    TQvPgHeadFoot Footer;
    TStringList PageScript;
    TColor BackColor = kColorNone;
    TPicture BackPicture;
    TQvBackPictureMode BackPictureMode = TQvBackPictureMode::Tiled;
    int BackPictureLeft = 0;
    int BackPictureTop = 0;

    // ---- Paper: sizes in 0.1 mm, those ending in Px in page pixels ----
    int PaperSize = kPaperCodeA4;
    int PaperWidth = 2100;
    int PaperHeight = 2970;
    int PaperBin = 0;
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    TRect Margin{200, 200, 200, 200};
    TRect MarginPx;
    int PageWidthPx = 0;
    int PageHeightPx = 0;
    int Columns = 1;
    bool AutoPageHeight = false;
    TText PrinterName;
    bool UseDefaultPrinter = false;
    /// The printer that the host named (empty: the system's default when a job starts). It holds over PrinterName
    /// and UseDefaultPrinter, is not stored, and goes with the template: a load, a new or a cleared template.
    std::optional<TText> HostPrinter;

    // ---- Options ----
    std::int32_t ExtendProps = 0;  ///< TQvPageFlag bits
    bool IfCanModify = false;
    bool IfTwicePrepare = false;
    bool IfGridResetOnPreview = true;
    bool ShowModifyLog = false;
    int Zoom = 100;
    TQvPaperInfo PaperInfo{this};
    TQvPreviewOptions PreviewOptions;
    TQvPrintOptions PrintOptions;
    TQvDesignOptions DesignOptions;

    // ---- The form of a dialog page ----
    TQvDialogKind DialogKind = TQvDialogKind::Dialog;
    int DialogLeft = 0;
    int DialogTop = 0;
    int DialogWidth = 0;
    int DialogHeight = 0;
    TQvDialogBorder DialogBorderStyle = TQvDialogBorder::bsDialog;
    TQvDialogPosition DialogPosition = TQvDialogPosition::poDesigned;
    TText DialogCaption;
    TColor Color = kColorButtonFace;
    bool Visible = true;
    QDialog* ActiveDialogForm = nullptr;  ///< while the page is run; not owned

    // ---- Data ----
    std::shared_ptr<TQvDataList> DataSets;
    std::shared_ptr<TQvVariants> Variants;
    const std::unique_ptr<TQvCustDataBuilder> CustomData;

    // ---- Where the template came from ----
    QString FileName;
    TWeakRef<TField> BlobField;
    QString LoadUrl;
    QString PostUrl;
    bool PostToServer = false;
    bool ReadOnly = false;
    bool IsQptObject = false;        ///< a template: its record carries the schema and variable names
    bool Modified = false;           ///< changed in the designer since the last save
    bool ComponentModified = false;  ///< changed in the designer at all

    // ---- Run-time state; the pointers do not own ----
    int Version = kCurrentVersion;  ///< of the record being read; otherwise the current one
    std::uint8_t State = 0;         ///< TQvReportState bits
    TQvReport* ParentReport = nullptr;
    TQvReport* TemplateReport = nullptr;  ///< on a scratch page: the template it was made from
    TQvPageObserver* Control = nullptr;
    TWeakRef<TQvPreviewSite> CustomPreview;
    std::vector<TWeakRef<TQvPreviewSite>> Previews;  ///< those that show the prepared pages
    TQvPreparedPages PreparedPages;
    TPageMetrics PrinterState;
    std::unique_ptr<QTimer> PrepareTimer;  ///< made when a preparation is first deferred
    /// Why the preparation for the last preview failed, at once or deferred; none when it did not fail.
    std::exception_ptr PreviewPrepareFailure;
    bool Stopped = false;
    bool PrintCancelled = false;
    bool Busy = false;  ///< an operation that lets events run is using the template or the prepared pages
    bool Activated = false;
    bool FillPrinting = false;
    /// A prepared page: its merged cells keep the text heights that they were measured with on the page they were
    /// made on, within the room that its bands left them, when its rows are laid out again.
    bool KeepsMergeHeights = false;

    // ---- Events ----
    TNotifyEvent BeforeDesign;
    TNotifyEvent AfterDesign;
    TNotifyEvent BeforePrepare;
    TNotifyEvent AfterPrepare;
    TNotifyEvent BeforePreview;
    TNotifyEvent BeforePrint;
    TNotifyEvent AfterPrint;
    std::function<void(TQvReport&, bool& handled)> OnReportSave;
    std::function<void(TQvReport&, int& pageNumber)> OnNewPage;
    TGetPValueEvent OnGetValue;
    TFunctionEvent OnFunction;
    std::function<void(TQvReport&, int row, int column, TQvModifyLogList&)> OnGetModifyLog;
    std::function<void(TQvReport&, int row, int column, const TText& oldText, const TText& newText)> OnModify;
    std::function<void(int row, int column, bool& exists)> OnMeasureCellModiLog;

protected:
    void DefineProperties(TQvPropTable& table) const override;
    int PropertySet() const override { return IsDialog(); }

private:
    bool IsRowRange(int from, int to) const { return 0 <= from && from <= to && to < RowCount(); }
    void AdoptRows(int index, TQvRowList& rows);
    void FreeObjects();
    void LayOutRows(int from, int to);
    void Notify(const TNotifyEvent& event);

    bool FInPrepare = false;
    bool FInBeforePrepare = false;
    TQvRowList FReplacedRows;

    // The lists made by this page; DataSets and Variants differ from them while shared.
    const std::shared_ptr<TQvDataList> FOwnDataSets;
    const std::shared_ptr<TQvVariants> FOwnVariants;
};

/// A sub-page of a report.
class TQvPage : public TQvReport {};

}  // namespace qv
