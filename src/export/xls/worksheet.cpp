/*
 * Stores the cells, looks, columns, rows and pictures of a sheet. FRanges points to the ranges in
 * order of their first row, which the searches rely on, while the ranges themselves sit in blocks
 * that never move them. AddRange, ColByIndex and RowByIndex create what they are asked for and
 * widen the used area; FindCol, FindRow and the pixel sizes only read.
 */
#include "export/xls/worksheet.h"

#include <algorithm>
#include <iterator>

#include "export/xls/workbook.h"
#include "platform/errors.h"
#include "platform/graphics/font.h"
#include "platform/rounding.h"

namespace qv {
namespace {

constexpr int kMaxNameBytes = 31;
constexpr int kTwipsPerInch = 1440;
constexpr int kWidthUnitsPerChar = 256;
// Column widths count characters of the workbook's default font, Arial 10 pt, whichever face stands in for it here.
constexpr int kCharPixelWidth = 7;

// Multiplies as double, so the product cannot overflow an int. The units are finer than pixels: a
// column of 64 pixels gets the width 2341, which reads back as 64.
int Rescale(int value, int numerator, int denominator) {
    return RoundHalfUp(static_cast<double>(value) * numerator / denominator);
}

bool IsNameTaken(const TQvXLSWorkbook& workbook, const TText& name) {
    for (int index = 0; index < workbook.GetSheetCount(); ++index) {
        if (SameText(workbook.GetSheet(index).Name(), name)) {
            return true;
        }
    }
    return false;
}

/// Whether a corner of `other` lies inside `place`.
bool HoldsCornerOf(const TXLSPlace& place, const TXLSPlace& other) {
    const auto holdsCol = [&](int col) { return col >= place.FirstCol && col <= place.LastCol; };
    const auto holdsRow = [&](int row) { return row >= place.FirstRow && row <= place.LastRow; };
    return (holdsRow(other.FirstRow) || holdsRow(other.LastRow)) &&
           (holdsCol(other.FirstCol) || holdsCol(other.LastCol));
}

void CheckSpan(int first, int last) {
    if (first < 0 || last < first) {
        throw EError(QString("工作表的行列范围不正确(%1-%2)").arg(first).arg(last));
    }
}

// A negative first index stands for an area that is still empty: -1 and -1 extended by 3-5 give
// 3-5, and 1-2 then makes it 1-5.
void Extend(int& usedFirst, int& usedLast, int first, int last) {
    CheckSpan(first, last);
    usedFirst = usedFirst < 0 ? first : std::min(usedFirst, first);
    usedLast = std::max(usedLast, last);
}

}  // namespace

int TQvXLSRow::GetPixelHeight() const {
    return Rescale(Height, kScreenDpi, kTwipsPerInch);
}

void TQvXLSRow::SetPixelHeight(int pixels) {
    Height = Rescale(pixels, kTwipsPerInch, kScreenDpi);
}

int TQvXLSCol::GetPixelWidth() const {
    return Rescale(Width, kCharPixelWidth, kWidthUnitsPerChar);
}

void TQvXLSCol::SetPixelWidth(int pixels) {
    Width = Rescale(pixels, kWidthUnitsPerChar, kCharPixelWidth);
}

TQvXLSWorksheet::TQvXLSWorksheet(const TQvXLSWorkbook& workbook) : FWorkbook(workbook) {
    // Starts at one more than the number of sheets and counts up past names in use: with two
    // sheets, one of them called "Sheet3", the new one becomes "Sheet4".
    int number = workbook.GetSheetCount();
    do {
        FName = "Sheet" + TText::Number(++number);
    } while (IsNameTaken(workbook, FName));
}

void TQvXLSWorksheet::SetName(const TText& name) {
    FName = name.Truncated(kMaxNameBytes).Trimmed();
}

int TQvXLSWorksheet::GetIndex() const {
    for (int index = 0; index < FWorkbook.GetSheetCount(); ++index) {
        if (&FWorkbook.GetSheet(index) == this) {
            return index;
        }
    }
    return -1;
}

// Finds the first range that starts after the row, or the end. With one range in each of rows 0 to
// 99 and row 96, the steps 1, 2 and 4 reach back to rows 99, 97 and 93; the binary search then
// looks at 93 to 96 only and gives row 97.
TQvXLSWorksheet::TRanges::iterator TQvXLSWorksheet::FirstRangeBelow(int row) {
    const auto firstRow = [](const auto& range) { return range->Place().FirstRow; };
    // Cells mostly arrive row by row, so the place is near the end: the search widens from there.
    auto end = FRanges.end();
    for (std::ptrdiff_t step = 1; end != FRanges.begin(); step *= 2) {
        const auto start = end - std::min(step, end - FRanges.begin());
        if (firstRow(*start) <= row) {
            return std::ranges::upper_bound(start, end, row, {}, firstRow);
        }
        end = start;
    }
    return FRanges.begin();
}

TQvXLSRange& TQvXLSWorksheet::AddRange(const TXLSPlace& place) {
    Extend(FUsedArea.FirstCol, FUsedArea.LastCol, place.FirstCol, place.LastCol);
    Extend(FUsedArea.FirstRow, FUsedArea.LastRow, place.FirstRow, place.LastRow);

    const auto overlaps = [&](const auto& range) {
        return HoldsCornerOf(place, range->Place()) || HoldsCornerOf(range->Place(), place);
    };
    // Only ranges that start between these two bounds can touch the place. For a place in row 10
    // and a largest span of 3 rows, a range that starts in row 7 ends by row 9, so the search
    // begins with row 8. This is why FLargestRowSpan must not be less than the span of any range
    // in the list.
    const auto end = FirstRangeBelow(place.LastRow);
    const auto overlapped = std::find_if(FirstRangeBelow(place.FirstRow - FLargestRowSpan), end, overlaps);
    // Ranges do not overlap one another, so an equal range is the only one that overlaps.
    if (overlapped != end && (*overlapped)->Place() == place) {
        return **overlapped;
    }
    // Takes only the pointers out of the list; the ranges stay in their blocks. The iterators are
    // no longer valid afterwards, so the place to insert is searched anew.
    FRanges.erase(std::remove_if(overlapped, end, overlaps), end);

    FLargestRowSpan = std::max(FLargestRowSpan, place.RowCount());
    return **FRanges.insert(FirstRangeBelow(place.FirstRow), &NewRange(place));
}

void TQvXLSWorksheet::SetLook(TQvXLSRange& range, const TQvXLSLook& look) {
    // The cells of a column mostly look alike from row to row, so the look last given in the column is compared
    // before the table is searched.
    constexpr int kHintedColumns = 1024;
    const int column = range.Place().FirstCol;
    if (column < 0 || column >= kHintedColumns) {
        range.FLook = &*FLooks.insert(look).first;
        return;
    }
    if (column >= std::ssize(FColumnLooks)) {
        FColumnLooks.resize(column + 1);
    }
    const TQvXLSLook*& last = FColumnLooks[column];
    // The hint is checked in full before use, so a stale one, as after RenumberColumns, costs a
    // search of the table but never gives a wrong look.
    if (!last || !(*last == look)) {
        last = &*FLooks.insert(look).first;
    }
    range.FLook = last;
}

TQvXLSRange& TQvXLSWorksheet::NewRange(const TXLSPlace& place) {
    constexpr std::size_t kRangesPerBlock = 1024;
    // A block is reserved in full and never grows past that, so the pointers in FRanges and the
    // references given to callers stay valid.
    if (FRangeBlocks.empty() || FRangeBlocks.back().size() == kRangesPerBlock) {
        FRangeBlocks.emplace_back().reserve(kRangesPerBlock);
    }
    return FRangeBlocks.back().emplace_back(place);
}

TQvXLSCol& TQvXLSWorksheet::ColByIndex(int index) {
    Extend(FUsedArea.FirstCol, FUsedArea.LastCol, index, index);
    // FCols keeps the columns in the order they were first asked for; the map leads from a
    // column's index to its position there.
    const auto [entry, added] = FColPositions.try_emplace(index, FCols.size());
    if (added) {
        FCols.push_back({index});
    }
    return FCols[entry->second];
}

const TQvXLSCol* TQvXLSWorksheet::FindCol(int index) const {
    const auto entry = FColPositions.find(index);
    return entry == FColPositions.end() ? nullptr : &FCols[entry->second];
}

TQvXLSRow& TQvXLSWorksheet::RowByIndex(int index) {
    Extend(FUsedArea.FirstRow, FUsedArea.LastRow, index, index);
    return FRows.try_emplace(index, TQvXLSRow{index}).first->second;
}

const TQvXLSRow* TQvXLSWorksheet::FindRow(int index) const {
    const auto entry = FRows.find(index);
    return entry == FRows.end() ? nullptr : &entry->second;
}

int TQvXLSWorksheet::ColPixelWidth(int index) const {
    const TQvXLSCol* col = FindCol(index);
    return col ? col->GetPixelWidth() : DefaultColPixelWidth();
}

int TQvXLSWorksheet::RowPixelHeight(int index) const {
    const TQvXLSRow* row = FindRow(index);
    return row ? row->GetPixelHeight() : DefaultRowPixelHeight();
}

// For a row, edges gives the new number of each old column edge, and each span is read only until
// the next call. A range takes the edges of its first row, also when it is merged over several.
// Columns made by ColByIndex keep their old indices, and the used area is counted anew from the
// ranges alone.
void TQvXLSWorksheet::RenumberColumns(const std::function<std::span<const int>(int row)>& edges) {
    FUsedArea.FirstCol = FUsedArea.LastCol = -1;
    for (TQvXLSRange* range : FRanges) {
        TXLSPlace& place = range->FPlace;
        const std::span<const int> renumbered = edges(place.FirstRow);
        place.FirstCol = renumbered[place.FirstCol];
        // LastCol is inclusive, so its right edge is one further: with the edges 0, 2, 3 a range
        // in column 0 comes to cover 0-1, and one in column 1 moves to 2. Two equal edges would
        // leave a range without columns, and Extend throws.
        place.LastCol = renumbered[place.LastCol + 1] - 1;
        Extend(FUsedArea.FirstCol, FUsedArea.LastCol, place.FirstCol, place.LastCol);
    }
    for (TQvImage& image : FImages) {
        // The indices of a picture are themselves edges here, so the last one is looked up without
        // the step of one.
        const std::span<const int> renumbered = edges(image.Rows.First.Index);
        image.Cols.First.Index = renumbered[image.Cols.First.Index];
        image.Cols.Last.Index = renumbered[image.Cols.Last.Index];
    }
}

TQvImage& TQvXLSWorksheet::AddImage(const TXLSPlace& corners, TPicture picture) {
    CheckSpan(corners.FirstCol, corners.LastCol);
    CheckSpan(corners.FirstRow, corners.LastRow);
    TQvImage& image = FImages.emplace_back();
    image.Cols = {{corners.FirstCol}, {corners.LastCol}};
    image.Rows = {{corners.FirstRow}, {corners.LastRow}};
    image.Picture = std::move(picture);
    return image;
}

}  // namespace qv
