// TQvReportCell: one cell of a grid row, or a free cell on a page; the base of all content kinds.
// A grid cell is owned by its row. In a vertical merge every cell stays in its row: the top one
// is the master and the cells below are covered. Merge links always hold in both directions,
// and a cell that is freed takes itself out of them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "model/owner_views.h"
#include "model/view.h"
#include "platform/date_time.h"
#include "platform/graphics/font.h"
#include "platform/graphics/line_drawer.h"

namespace qv {

class TDataSet;
class TField;
class TPicture;
class TQvReportLine;

using TQvCellList = std::vector<TQvReportCell*>;

/// A side of a cell, or the direction of its neighbour.
enum class TQvSide : std::uint8_t { Left, Top, Right, Bottom };
inline constexpr std::array kAllSides{TQvSide::Left, TQvSide::Top, TQvSide::Right, TQvSide::Bottom};

enum class TQvHAlign : std::uint8_t { Left, Center, Right };
enum class TQvVAlign : std::uint8_t { Top, Center, Bottom };
/// An alignment on either axis.
enum class TQvPlacement : std::uint8_t { Near, Far, Center };

enum class TQvWrapMode : std::uint8_t {
    Grow,          ///< the row grows to the text
    Shrink,        ///< the font shrinks to the cell
    Clip,          ///< the text is cut
    Uncontrolled,  ///< like Grow; styles set it before merging equal cells
};

enum class TQvAutoMerge : std::uint8_t {
    None,
    Equal,            ///< runs of equal values down the column
    WithinLeftBlock,  ///< the same, inside the merged blocks of the column to the left
};

/// Bits of TQvReportCell::Options.
enum TQvCellOption : std::uint16_t {
    kCellReadOnly = 1,
    kCellReadOnlyInView = 2,
    kCellKeepWords = 4,
};

/// Bits of TQvReportCell::DiagonalLines.
enum TQvDiagonal : std::int32_t {
    kDiagonalLeftToCorner = 1,
    kDiagonalLeftToSide = 2,
    kDiagonalLeftToBottom = 4,
    kDiagonalRightToCorner = 0x100,
    kDiagonalRightToSide = 0x200,
    kDiagonalRightToBottom = 0x400,
};

/// What AssignCell copies beside the format.
struct TQvAssignOptions {
    bool WithText = false;
    /// The copy of a covered cell stands just before its source in the merge, not at the end.
    bool InsertIntoMerge = false;
    /// The cell keeps its own place and size, and joins no merge.
    bool KeepGeometry = false;
};

class TQvReportCell : public TQvView {
public:
    static const TQvClass kClass;
    static constexpr int kMinWidth = 10;
    static constexpr int kMaxInnerMargin = 30;
    static constexpr int kMaxSpacing = 20;

    TQvReportCell();
    ~TQvReportCell() override;

    const TQvClass& Class() const override { return kClass; }
    TText BaseName() const override;
    TText GetViewName() const override;
    void SetViewName(const TText& name) override;
    void SetPropValue(const TText& name, const TVariant& value) override;

    // Text and value (cell_value.cpp).
    /// The memo without its trailing line breaks.
    TText GetText() const;
    /// Stores a changed text and calculates the cell.
    void SetText(const TText& text);
    void SetMemo(const TStringList& lines) override;
    virtual void ClearContent();
    virtual void SetValue(const TVariant& value);
    virtual void SetValueText(const QString& text);
    virtual void SetFloat(double /*value*/) {}
    virtual void SetDateTime(TDateTime /*value*/) {}
    virtual TVariant GetValue() const;
    virtual QString GetValueText() const;
    virtual double GetFloat() const { return 0; }
    virtual TDateTime GetDateTime() const { return {}; }
    virtual QString GetDisplayText() const;
    /// Runs the script and turns the text into the value. While the report is prepared, an
    /// expression is then frozen: its value becomes the cell's text, literal from there on.
    virtual void Calculate();
    /// For a cell read from prepared output: a text equal to the value is a frozen one.
    virtual void RecogniseFrozenValue();
    /// For a cell of prepared output, not of a template: what still looks like a field of its own came from data.
    virtual void MarkFilledIn() {}
    /// Whether the first pass of preparing left something for the second, once the page numbers are known:
    /// an expression over them or over other cells. Anything else is read from this page's data, which is gone then.
    virtual bool AwaitsSecondPass() const;
    /// Whether the text is an expression that reads other cells of the page: it is never frozen.
    bool ReadsOtherCells() const;
    /// Whether the text or the script that is still to run reads other cells, so that they go first.
    bool CalculatesFromOtherCells() const;
    /// True for a kind whose Calculate may take the cell's whole row off the page.
    virtual bool ReplacesRow() const { return false; }
    /// The name of the sub-page that the cell brings into the output; empty for most kinds.
    virtual TText EmbeddedPageName() const { return {}; }
    TField* GetDataField() const;
    TDataSet* GetDataSet() const;

    // Copying. Name, options, data field and cell tags stay as they are.
    virtual void AssignCell(const TQvReportCell& source, TQvAssignOptions options);
    void AssignFormat(const TQvReportCell& source, bool insertIntoMerge);

    // Format. These setters keep heights and the grid control up to date; the fields do not.
    void SetFormatStr(const TText& format);
    void SetInnerMargin(int margin);
    int GetCharExtra() const { return CharExtra; }
    int GetLineExtra() const { return LineExtra; }
    void SetCharExtra(int pixels);
    void SetLineExtra(int pixels);
    void SetWrapMode(TQvWrapMode mode);
    TColor GetFillColor() const { return FillColor; }
    void SetFillColor(TColor color) { FillColor = color; }
    void SetFontColor(TColor color) { FontColor = color; }
    TQvAutoMerge GetAutoMerge() const { return AutoMerge; }
    void SetAutoMerge(TQvAutoMerge mode) { AutoMerge = mode; }
    /// True when any bit of the mask is set.
    bool HasOption(std::uint16_t mask) const { return (Options & mask) != 0; }
    void SetOption(std::uint16_t mask, bool on);
    void SetShowModifyLog(bool on);
    /// LogFont with FontColor.
    TFont GetFont() const;
    void SetFont(const TFont& font);
    void SetLogFont(const TLogFont& font);
    TQvPlacement HAlignCode(TQvPlacement fallback) const;
    TQvPlacement VAlignCode(TQvPlacement fallback) const;

    const TQvCellBorder& GetBorder(TQvSide side) const { return Borders[static_cast<int>(side)]; }
    bool HasBorder(TQvSide side) const { return GetBorder(side).Style != TQvLineStyle::None; }
    /// The neighbour to the left, to the right or below takes the shared line too.
    void SetBorder(TQvSide side, TQvCellBorder border);

    // Place in the grid (cell_layout.cpp).
    TQvReport* GetReport() const override;
    /// Above and below, the neighbour is a cell of the same left edge and width.
    TQvReportCell* GetNeighbour(TQvSide direction) const;
    int GetRowTop() const;
    int GetRowHeight() const;
    /// The height that the cell asks of its row.
    int CellRowHeight() const;
    /// Moves the left edge; the previous cell gives or takes the difference.
    void SetCellLeft(int left);
    /// Moves the right edge; the next cell gives or takes the difference.
    void SetCellWidth(int width);
    void SetLeft(int left) override;
    void SetTop(int top) override;
    void SetWidth(int width) override;
    void SetHeight(int height) override;
    /// Measures the text and derives RequiredHeight; a merge gives what it lacks to its lowest row.
    void CalcHeight();
    /// Derives CellRect and TextRect.
    void UpdateBounds();
    /// Sets TextHeight.
    void MeasureText();
    /// For a master: gives the merge's rows the height that its text was measured with, without measuring it again.
    void SpreadSpanHeight();
    int GetTextWidth() const;
    TRect GetCellContentRect() const;  ///< CellRect less the borders
    TRect GetOuterRect() const;        ///< CellRect with the borders
    TRect GetInnerRect() const;        ///< CellRect less one pixel
    TRect GetBoundsRect() const { return CellRect; }

    // Vertical merges (cell_merge.cpp).
    /// The master that covers this cell, or none.
    TQvReportCell* OwnerCell() const { return FOwnerCell; }
    const TQvCellList& CoveredCells() const { return FCoveredCells; }
    int CoveredCount() const { return static_cast<int>(FCoveredCells.size()); }
    /// Covers the cell, and what it covered itself, and empties its text.
    void AddCoveredCell(TQvReportCell* cell);
    void RemoveCoveredCell(TQvReportCell* cell);
    void ReleaseCoveredCells();
    /// Only links the cell under a master (none: unlinks it); no text or height changes.
    void SetOwnerCell(TQvReportCell* master);

    // Drawing (cell_draw.cpp).
    void Draw(TCanvas& canvas, const TRect& rect) override;
    void Paint(TCanvas& canvas) override;
    void ShowFrame(TCanvas& canvas) override;
    /// Fill, borders and diagonals. Without `output`, sides that have no border get a grid line.
    void DrawCellFrame(TCanvas& canvas, bool output) const;
    /// The red triangle on a cell that has a modification log.
    void DrawCornerMark(TCanvas& canvas) const;
    void DrawInvalidMark(TCanvas& canvas) const;

    // Exports.
    /// True for the kinds that a document shows as a picture instead of as text: picture, chart and barcodes.
    virtual bool ExportsAsPicture() const { return false; }
    /// A picture cell's own picture, which may be empty; none for every other kind.
    virtual const TPicture* SourcePicture() const { return nullptr; }

    // The grid control and the designer.
    bool IsDesigning() const;
    /// True while the grid control edits the cell in place.
    bool IsCurrentCell() const;
    void Invalidate() const;
    void Edit() override;

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

    TQvReportLine* Line = nullptr;  ///< none for a free cell; set by the row that takes the cell
    int ColIndex = -1;
    int CellLeft = 0;
    int CellWidth = 0;
    int InnerMargin = 5;
    TRect CellRect;
    TRect TextRect;
    int MinHeight = 0;
    int RequiredHeight = 0;
    int SpanHeight = 0;  ///< of a master: what its text needs over the whole merge
    std::uint16_t TextHeight = 0;
    std::uint16_t Options = 0;             ///< TQvCellOption bits
    std::array<TQvCellBorder, 4> Borders;  ///< in the order of TQvSide
    std::int32_t DiagonalLines = 0;        ///< TQvDiagonal bits
    TColor DiagonalColor = kColorBlack;
    std::uint8_t DiagonalWidth = 1;
    TQvLineStyle DiagonalStyle = TQvLineStyle::Solid;
    TQvHAlign HAlign = TQvHAlign::Left;
    TQvVAlign VAlign = TQvVAlign::Center;
    TQvWrapMode WrapMode = TQvWrapMode::Grow;
    TQvAutoMerge AutoMerge = TQvAutoMerge::None;
    std::uint8_t CharExtra = 0;
    std::uint8_t LineExtra = 0;
    bool Invalid = false;  ///< the kind could not take the last calculated value
    bool ShowModifyLog = false;
    bool ModifyLogAsked = false;
    bool HasModifyLog = false;
    TColor FontColor = kColorBlack;
    TLogFont LogFont;
    TText DisplayFormat;
    QString DisplayValue;
    TText DataField;                  ///< "Set.Field"
    std::optional<TText> LoadedText;  ///< the trimmed text as loaded; none for a new cell
    TText CellTag1;
    TText CellTag2;
    TText CellTag3;
    TQvCellOwnerViewList OwnerViews{*this};

protected:
    /// For a kind whose free cells start at a size of their own.
    explicit TQvReportCell(TSize size);

    /// The field "Set.Field" of the page's data, when it is a blob.
    const TField* FindBlobField(const TText& name) const;
    void DefineProperties(TQvPropTable& table) const override;
    void MemoLinesChanged() override;

private:
    void RunScriptOnce();
    void CalculateExpression(TText expression);
    /// Whether the first pass is to write what the expression reads into it, for the second pass that follows or for
    /// the calculation of the page when it ends.
    bool FoldsAllButPageNumbers(std::uint8_t state, const TText& expression) const;
    void Freeze();
    bool IsFrozenFormula(const TText& text) const;

    void CopyText(const TQvReportCell& source);
    void CopyAnchoredViews(const TQvReportCell& source);
    void JoinMergeOf(const TQvReportCell& source, bool inFront);
    void StoreBorder(TQvSide side, TQvCellBorder border);

    int TopAndBottomBorders() const;
    TQvReportCell* LowestCoveredCell() const;
    void TakeCoveredHeight();
    int SpanHeightLimit() const;
    void TileMergeRows();
    void GiveSpanToLowestRow();
    void ViewMoved();
    void UpdateFreeBounds();
    void PlaceText(int textHeight, int centerShift, int rightInset);

    TQvReportCell* FOwnerCell = nullptr;
    TQvCellList FCoveredCells;
    bool FFrozen = false;  // the text is a value that looks like a formula
};

}  // namespace qv
