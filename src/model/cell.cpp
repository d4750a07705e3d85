// A cell's life, its format, copying, and its link to the grid control.
#include "model/cell.h"

#include <charconv>

#include "model/bits.h"
#include "model/designer_link.h"
#include "model/page_observer.h"
#include "model/report.h"

namespace qv {
namespace {

constexpr TSize kFreeCellSize{130, 22};

// Null when the cell is on no page or its page has no control; callers then have nothing to redraw
// or edit in.
TQvPageObserver* ControlOf(const TQvReportCell& cell) {
    const TQvReport* page = cell.GetReport();
    return page ? page->Control : nullptr;
}

// Alignments 0, 1 and 2 become Near, Center and Far. Anything else, such as 3, gives the fallback;
// a negative value turns into a huge unsigned index and does so too.
template <class TAlign>
TQvPlacement PlacementOf(TAlign align, TQvPlacement fallback) {
    constexpr std::array kPlacements{TQvPlacement::Near, TQvPlacement::Center, TQvPlacement::Far};
    const auto index = static_cast<std::size_t>(align);
    return index < kPlacements.size() ? kPlacements[index] : fallback;
}

// Relies on kAllSides going round the cell in the order of the enum's values, so that opposite
// sides are two steps apart: with four sides, 1 leads to 3 and 3 leads back to 1.
TQvSide Opposite(TQvSide side) {
    return kAllSides[(static_cast<int>(side) + 2) % kAllSides.size()];
}

// Writes the fields directly and so neither recalculates the height nor redraws. The script and
// its compiled form are copied together to keep them matched. A new format field has to be added
// here, or copies of a cell will lack it.
void CopyFormat(TQvReportCell& cell, const TQvReportCell& source) {
    cell.InnerMargin = source.InnerMargin;
    cell.Borders = source.Borders;
    cell.TextRect = source.TextRect;
    cell.DiagonalLines = source.DiagonalLines;
    cell.DiagonalColor = source.DiagonalColor;
    cell.DiagonalWidth = source.DiagonalWidth;
    cell.DiagonalStyle = source.DiagonalStyle;
    cell.FontColor = source.FontColor;
    cell.FillColor = source.FillColor;
    cell.HAlign = source.HAlign;
    cell.VAlign = source.VAlign;
    cell.CharExtra = source.CharExtra;
    cell.LineExtra = source.LineExtra;
    cell.Tag = source.Tag;
    cell.Script = source.Script;
    cell.CompiledScript = source.CompiledScript;
    cell.DisplayFormat = source.DisplayFormat;
    cell.WrapMode = source.WrapMode;
    cell.LogFont = source.LogFont;
    cell.AutoMerge = source.AutoMerge;
}

void CopyGeometry(TQvReportCell& cell, const TQvReportCell& source) {
    cell.ColIndex = source.ColIndex;
    cell.CellLeft = source.CellLeft;
    cell.CellWidth = source.CellWidth;
    cell.MinHeight = source.MinHeight;
    cell.RequiredHeight = source.RequiredHeight;
    // The source's rectangle is not taken over; the copy starts with an empty one.
    cell.CellRect = {};
    cell.TextHeight = static_cast<std::uint16_t>(source.RequiredHeight);
}

// Every cell starts with it, also one that a record fills in next, so it is made again only when the options change.
const TLogFont& NewCellFont() {
    struct TMadeFont {
        TText Name;
        int Size = 0;
        std::optional<TLogFont> Font;
    };
    static TMadeFont made;
    const TQvEditorOptions& options = EditorOptions();
    // Name and size are the only options that go into the font, so comparing these two is enough
    // to notice a change. The empty optional covers the first call.
    if (!made.Font || made.Name != options.CellFontName || made.Size != options.CellFontSize) {
        TLogFont font;
        font.SetName(options.CellFontName);
        font.SetSize(options.CellFontSize);
        made = {options.CellFontName, options.CellFontSize, font};
    }
    return *made.Font;
}

}  // namespace

const TQvClass TQvReportCell::kClass{"TQvReportCell", 980, 1268, CreateView<TQvReportCell>};

TQvReportCell::TQvReportCell() : TQvReportCell(kFreeCellSize) {}

TQvReportCell::TQvReportCell(TSize size) {
    Width = size.Width;
    Height = size.Height;
    CellRect = ViewRect();
    LogFont = NewCellFont();
}

// Undoes every link that could outlive the cell. The control is told while the cell still has its
// row, then the cell leaves the merge it belongs to, and the cells that it covers lose their
// pointer to it.
TQvReportCell::~TQvReportCell() {
    if (Line && Line->Report && Line->Report->Control) {
        Line->Report->Control->ForgetCell(*this);
    }
    SetOwnerCell(nullptr);
    for (TQvReportCell* covered : FCoveredCells) {
        // Cleared directly and not through SetOwnerCell, so that FCoveredCells is left alone while
        // the loop walks it.
        covered->FOwnerCell = nullptr;
    }
}

TText TQvReportCell::BaseName() const {
    return "Cell";
}

// A stored name wins. Otherwise a cell in a report is named by its one-based place: row index 0
// and column index 2 give "Cell_1_3". Outside a report the empty name is returned.
TText TQvReportCell::GetViewName() const {
    if (!Name.IsEmpty() || !Line || !Line->Report) {
        return Name;
    }
    // Every record of an unnamed cell stores this name, so it is formatted without passing through texts.
    char row[24];
    char column[24];
    // Widened to 64 bits first, so that adding 1 cannot overflow at the largest int. The 24
    // characters hold any 64-bit number, and as to_chars writes no terminator, the lengths come
    // from the end pointers.
    char* rowEnd = std::to_chars(std::begin(row), std::end(row), std::int64_t{Line->Index} + 1).ptr;
    char* columnEnd = std::to_chars(std::begin(column), std::end(column), std::int64_t{ColIndex} + 1).ptr;
    std::string name = "Cell_";
    name.append(row, rowEnd - row).append(1, '_').append(column, columnEnd - column);
    return TText::FromOwnedBytes(std::move(name));
}

// Ignored for a cell in a report, whose name follows from its place unless one was stored before.
void TQvReportCell::SetViewName(const TText& name) {
    if (!Line || !Line->Report) {
        Name = name;
    }
}

void TQvReportCell::AssignCell(const TQvReportCell& source, TQvAssignOptions options) {
    // Without this check, copying the anchored views would add to the very list that it is
    // walking.
    if (&source == this) {
        return;
    }
    CopyFormat(*this, source);
    if (!options.KeepGeometry) {
        CopyGeometry(*this, source);
    }
    if (options.WithText) {
        CopyText(source);
    }
    // Keeping the geometry also keeps the cell out of the source's merge.
    if (!options.KeepGeometry && source.FOwnerCell) {
        JoinMergeOf(source, options.InsertIntoMerge);
    }
    CopyAnchoredViews(source);
}

// Goes through AssignCell, so copies of the source's anchored views come along with the format.
void TQvReportCell::AssignFormat(const TQvReportCell& source, bool insertIntoMerge) {
    AssignCell(source, {.InsertIntoMerge = insertIntoMerge});
}

// The copies need an owner: the page if there is one, or else the row, which carries them. A cell
// with neither gets no copies.
void TQvReportCell::CopyAnchoredViews(const TQvReportCell& source) {
    TQvReport* page = GetReport();
    if (!page && !Line) {
        return;
    }
    for (const TQvView* view : source.OwnerViews.Views()) {
        std::unique_ptr<TQvView> copy = view->Class().Create();
        CopyView(*copy, *view);
        // OwnerViews is given the object itself and not its ownership, which moves on below; the
        // object keeps its address in that move.
        OwnerViews.Add(*copy);
        if (page) {
            page->AddObject(std::move(copy));
        } else {
            Line->CarriedViews.push_back(std::move(copy));
        }
    }
}

void TQvReportCell::SetFormatStr(const TText& format) {
    if (format != DisplayFormat) {
        DisplayFormat = format;
        Invalidate();
    }
}

// A margin out of range is ignored, not clamped. An accepted one can change the height that the
// text needs, hence the recalculation before the redraw.
void TQvReportCell::SetInnerMargin(int margin) {
    if (margin != InnerMargin && margin >= 0 && margin <= kMaxInnerMargin) {
        InnerMargin = margin;
        CalcHeight();
        Invalidate();
    }
}

// The range is checked before the value is narrowed to eight bits. Like SetLineExtra, this only
// stores the value, with no new height and no redraw.
void TQvReportCell::SetCharExtra(int pixels) {
    if (pixels >= 0 && pixels <= kMaxSpacing) {
        CharExtra = static_cast<std::uint8_t>(pixels);
    }
}

void TQvReportCell::SetLineExtra(int pixels) {
    if (pixels >= 0 && pixels <= kMaxSpacing) {
        LineExtra = static_cast<std::uint8_t>(pixels);
    }
}

void TQvReportCell::SetWrapMode(TQvWrapMode mode) {
    if (mode != WrapMode) {
        WrapMode = mode;
        CalcHeight();
    }
}

void TQvReportCell::SetOption(std::uint16_t mask, bool on) {
    SetBits(Options, mask, on);
}

void TQvReportCell::SetShowModifyLog(bool on) {
    ShowModifyLog = on;
    Invalidate();
}

TFont TQvReportCell::GetFont() const {
    return TFont(LogFont, FontColor);
}

// A TLogFont has no colour here, so the colour is stored apart and GetFont joins the two again.
// SetLogFont recalculates the height but does not redraw, which is left to this method.
void TQvReportCell::SetFont(const TFont& font) {
    SetLogFont(font.ToLogFont());
    FontColor = font.Color;
    Invalidate();
}

void TQvReportCell::SetLogFont(const TLogFont& font) {
    LogFont = font;
    CalcHeight();
}

TQvPlacement TQvReportCell::HAlignCode(TQvPlacement fallback) const {
    return PlacementOf(HAlign, fallback);
}

TQvPlacement TQvReportCell::VAlignCode(TQvPlacement fallback) const {
    return PlacementOf(VAlign, fallback);
}

void TQvReportCell::SetBorder(TQvSide side, TQvCellBorder border) {
    // Compared before storing, since afterwards the two would be equal and the neighbour would
    // never be updated.
    const bool changed = border != GetBorder(side);
    StoreBorder(side, border);
    // A line set on top of a row does not belong to the band above it.
    TQvReportCell* neighbour = changed && side != TQvSide::Top ? GetNeighbour(side) : nullptr;
    if (neighbour) {
        // The shared edge is kept the same on both cells: a right border set here becomes the left
        // border of the cell to the right. StoreBorder does not look for a neighbour in turn, so
        // the change stops there.
        neighbour->StoreBorder(Opposite(side), border);
    }
}

// Redraws twice on purpose: first the area that the cell takes up now, then the area it has once
// the border has changed its height and bounds.
void TQvReportCell::StoreBorder(TQvSide side, TQvCellBorder border) {
    Invalidate();
    Borders[static_cast<int>(side)] = border;
    CalcHeight();
    UpdateBounds();
    Invalidate();
}

bool TQvReportCell::IsDesigning() const {
    const TQvReport* page = GetReport();
    return page && page->TopReport().HasState(kStateDesigning);
}

bool TQvReportCell::IsCurrentCell() const {
    const TQvPageObserver* control = ControlOf(*this);
    return control && control->IsEditing(*this);
}

void TQvReportCell::Invalidate() const {
    if (TQvPageObserver* control = ControlOf(*this)) {
        // A cell outside a row has no place in the grid, so its selection rectangle is redrawn
        // instead of the outer one.
        control->InvalidateRect(Line ? GetOuterRect() : GetSelectionRect());
    }
}

// A cell outside a row is edited through the designer, text and script together, and then
// calculated again. A cell in a row is edited in place by the control, and without a control
// nothing happens.
void TQvReportCell::Edit() {
    if (!Line) {
        DesignerLink().EditTextAndScript(*this);
        Calculate();
    } else if (TQvPageObserver* control = ControlOf(*this)) {
        control->BeginEdit(*this);
    }
}

}  // namespace qv
