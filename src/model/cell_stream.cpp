// The record of a cell, in every version of the template format.
#include <algorithm>

#include "model/cell.h"
#include "model/cell_expression.h"
#include "model/report.h"
#include "model/units.h"
#include "platform/record_io.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

// Up to this version, small fields took 32 bits each.
constexpr int kLastWideVersion = 3;
// Up to this version, a cell's record did not begin with its view's.
constexpr int kLastViewlessVersion = 7;
constexpr int kPositionSize = 8;

void ReadWideLineFields(TRecordReader& io, TQvReportCell& cell) {
    for (TQvCellBorder& border : cell.Borders) {
        std::uint8_t visible = 0;
        io.Integer(visible);
        io.Integer(border.Width);
        io.Integer(border.Style);
        io.Integer(border.Color);
        if (visible == 0) {
            border.Style = TQvLineStyle::None;
        }
    }
    io.Integer(cell.DiagonalLines);
    io.Integer(cell.DiagonalColor);
    io.Integer(cell.DiagonalWidth);
    io.Integer(cell.DiagonalStyle);
}

template <class TIo, class TCell>
void LineFields(TIo& io, TCell& cell) {
    if constexpr (TIo::kReading) {
        if (io.Version() <= kLastWideVersion) {
            return ReadWideLineFields(io, cell);
        }
    }
    for (auto& border : cell.Borders) {
        io.Byte(border.Width);
        io.Byte(border.Style);
        io.Reserved(2);
        io.Integer(border.Color);
    }
    io.Integer(cell.DiagonalLines);
    io.Integer(cell.DiagonalColor);
    io.Byte(cell.DiagonalWidth);
    io.Byte(cell.DiagonalStyle);
    io.Reserved(2);
}

template <class TIo, class TCell>
void LayoutFields(TIo& io, TCell& cell) {
    io.Integer(cell.InnerMargin);
    io.Integer(cell.ColIndex);
    io.Integer(cell.CellLeft);
    io.Integer(cell.CellWidth);
    io.Rect(cell.CellRect);
    io.Rect(cell.TextRect);
    io.Integer(cell.MinHeight);
    io.Integer(cell.RequiredHeight);
    io.Integer(cell.SpanHeight);
    if (io.Version() > 21) {
        io.Word(cell.TextHeight);
    } else if constexpr (TIo::kReading) {
        cell.TextHeight = static_cast<std::uint16_t>(cell.RequiredHeight);
    }
}

template <class TIo, class TCell>
void FormatFields(TIo& io, TCell& cell) {
    io.Integer(cell.FontColor);
    if (io.Version() <= kLastViewlessVersion) {
        io.Integer(cell.FillColor);
    }
    if (io.Version() <= kLastWideVersion) {
        io.Integer(cell.HAlign);
        io.Integer(cell.VAlign);
    } else {
        io.Byte(cell.HAlign);
        io.Byte(cell.VAlign);
    }
    if (io.Version() > 22) {
        io.Byte(cell.CharExtra);
        io.Byte(cell.LineExtra);
    }
    if (io.Version() > 26) {
        io.String(cell.CellTag1);
        io.String(cell.CellTag2);
        io.String(cell.CellTag3);
    }
}

// Plain text is its own value, which is therefore not stored.
void TextFields(TRecordReader& io, TQvReportCell& cell) {
    // The view's part of the record holds the memo too. Those lines came from bytes and hold no breaks, so a second
    // copy of the same bytes gives the same lines.
    const bool hasViewMemo = io.Version() > kLastViewlessVersion;
    if (!hasViewMemo || !io.Stream().SkipStoredLines({cell.Memo.begin(), cell.Memo.end()})) {
        io.Lines(cell.Memo);
    }
    if (io.Version() > 28) {
        io.WideString(cell.DisplayValue);
    } else {
        io.String(cell.DisplayValue);
    }
    TText text = cell.GetText();
    if (cell.DisplayValue.isEmpty() && !HasFormulaMark(text)) {
        cell.DisplayValue = text.Wide();
    }
    cell.LoadedText = std::move(text).Trimmed();
}

// What GetText() gives is empty or marked as a formula, told from the lines without joining them: it is empty when they
// hold nothing but line breaks, and otherwise begins with the first line.
bool StoresDisplayValue(const TQvReportCell& cell) {
    const auto isBreak = [](char byte) { return byte == '\r' || byte == '\n'; };
    return std::ranges::all_of(cell.Memo,
                               [&](const TText& line) { return std::ranges::all_of(line.Bytes(), isBreak); }) ||
           HasFormulaMark(cell.Memo[0]);
}

void TextFields(TRecordWriter& io, const TQvReportCell& cell) {
    io.Lines(cell.Memo);
    io.WideString(StoresDisplayValue(cell) ? cell.DisplayValue : QString());
}

template <class TIo, class TCell>
void CellFields(TIo& io, TCell& cell) {
    LayoutFields(io, cell);
    LineFields(io, cell);
    FormatFields(io, cell);
    TextFields(io, cell);
    io.String(cell.DisplayFormat);
    io.Boolean(cell.Invalid);
    io.Byte(cell.WrapMode);
    io.Value(cell.LogFont);
    if (io.Version() > 8) {
        io.Byte(cell.AutoMerge);
    }
    if (io.Version() > 9) {
        io.String(cell.DataField);
    }
    if (io.Version() > 17) {
        io.Word(cell.Options);
    }
}

void LimitStoredValues(TQvReportCell& cell) {
    for (int* extent : {&cell.InnerMargin, &cell.CellWidth, &cell.MinHeight, &cell.RequiredHeight, &cell.SpanHeight}) {
        *extent = LimitExtent(*extent);
    }
    cell.CellLeft = LimitCoordinate(cell.CellLeft);
    cell.CellRect = LimitRect(cell.CellRect, LimitCoordinate);
    cell.TextRect = LimitRect(cell.TextRect, LimitCoordinate);
    for (std::uint8_t* spacing : {&cell.CharExtra, &cell.LineExtra}) {
        *spacing = *spacing > TQvReportCell::kMaxSpacing ? 0 : *spacing;
    }
}

struct TGridPosition {
    std::int32_t Row = -1;
    std::int32_t Column = -1;
};

TGridPosition PositionOf(const TQvReportCell* cell) {
    return cell && cell->Line ? TGridPosition{cell->Line->Index, cell->ColIndex} : TGridPosition{};
}

void LinkStoredMerge(TQvReportCell* master, TQvReportCell* covered) {
    if (!master || !covered || master == covered || master->OwnerCell() == covered) {
        throw EStreamError("报表中单元格的合并信息不正确，无法打开模板！");
    }
    covered->SetOwnerCell(master);
}

// A cell outside a grid reads the positions and ignores them.
void ReadMergeLinks(TStream& stream, TQvReportCell& cell) {
    const TQvReport* page = cell.Line ? cell.Line->Report : nullptr;
    const auto master = stream.ReadValue<TGridPosition>();
    if (page && master.Row >= 0 && master.Column >= 0) {
        LinkStoredMerge(page->GetCell(master.Row, master.Column), &cell);
    }
    for (int count = stream.ReadCount(kPositionSize); count > 0; --count) {
        const auto covered = stream.ReadValue<TGridPosition>();
        if (page) {
            LinkStoredMerge(&cell, page->GetCell(covered.Row, covered.Column));
        }
    }
}

void WriteMergeLinks(TStream& stream, const TQvReportCell& cell) {
    stream.WriteValue(PositionOf(cell.OwnerCell()));
    stream.WriteInteger(cell.CoveredCount());
    for (const TQvReportCell* covered : cell.CoveredCells()) {
        stream.WriteValue(PositionOf(covered));
    }
}

}  // namespace

void TQvReportCell::LoadFromStream(TStream& stream) {
    TRecordReader io(stream, StreamVersion());
    // Also when the record is cut short: what was read is still laid out and drawn.
    const TScopeExit limit([this] { LimitStoredValues(*this); });
    if (io.Version() > kLastViewlessVersion) {
        TQvView::LoadFromStream(stream);
    }
    CellFields(io, *this);
    ReadMergeLinks(stream, *this);
    FFrozen = false;
}

void TQvReportCell::SaveToStream(TStream& stream) const {
    TQvView::SaveToStream(stream);
    TRecordWriter io(stream);
    CellFields(io, *this);
    WriteMergeLinks(stream, *this);
}

}  // namespace qv
