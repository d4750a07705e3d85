// One sheet of a workbook. It owns its ranges, row and column sizes, page setup and pictures; references to ranges,
// rows and columns stay valid while more are added. Indices are zero-based.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <QString>

#include "export/xls/range.h"
#include "platform/graphics/picture.h"

namespace qv {

class TQvXLSWorkbook;

constexpr int kXLSDefaultRowHeight = 285;
constexpr int kXLSDefaultColWidth = 9 * 256;

struct TQvXLSRow {
    int Index = 0;
    int Height = kXLSDefaultRowHeight;  ///< In twips.

    int GetPixelHeight() const;
    void SetPixelHeight(int pixels);
};

struct TQvXLSCol {
    int Index = 0;
    int Width = kXLSDefaultColWidth;  ///< In 1/256 of a character's width.

    int GetPixelWidth() const;
    void SetPixelWidth(int pixels);
};

enum class TXLSPageOrder : std::uint8_t { DownThenOver, OverThenDown };

/// The three parts of a page header or footer.
struct TXLSRunningText {
    QString Left;
    QString Center;
    QString Right;
};

/// Margins are in inches.
struct TQvXLSPageSetup {
    TXLSRunningText Header;
    TXLSRunningText Footer;
    bool BlackAndWhite = false;
    bool CenterHorizontally = false;
    bool CenterVertically = false;
    bool Draft = false;
    bool Landscape = false;
    bool PrintGridLines = false;
    bool PrintHeadings = false;
    bool PrintNotes = false;
    TXLSPageOrder Order = TXLSPageOrder::DownThenOver;
    std::uint8_t PaperSize = 9;  ///< The paper code; 9 is A4.
    int FirstPageNumber = 1;
    int FitToPagesTall = 1;
    int FitToPagesWide = 1;
    int Scale = 100;  ///< In percent.
    int Copies = 0;
    double LeftMargin = 2.0;
    double RightMargin = 2.0;
    double TopMargin = 2.5;
    double BottomMargin = 2.5;
    double HeaderMargin = 0;
    double FooterMargin = 0;
};

/// The offsets that make up one column or one row of an anchor.
inline constexpr int kXLSColumnOffsets = 1024;
inline constexpr int kXLSRowOffsets = 256;

/// A position along the columns or the rows.
struct TXLSAnchor {
    int Index = 0;
    int Offset = 0;  ///< Into that column in 1/1024 of its width, or into that row in 1/256 of its height.
};

/// Where a picture lies along one axis. With offset 0, Last is the first column or row that it leaves free.
struct TXLSImageSpan {
    TXLSAnchor First;
    TXLSAnchor Last;
    int Scale = 0;  ///< In percent of the picture's own size; from 1 up it takes the place of Last.

    bool IsScaled() const { return Scale >= 1; }
};

enum class TXLSImageLine : std::uint8_t {
    Solid,
    Dash,
    Dot,
    DashDot,
    DashDotDot,
    None,
    DarkGray,
    MediumGray,
    LightGray,
};

struct TQvImage {
    TXLSImageSpan Cols;
    TXLSImageSpan Rows;
    TPicture Picture;
    TColor BorderColor = kColorWhite;
    TXLSImageLine BorderStyle = TXLSImageLine::Solid;
    TXLSLineWeight BorderWeight = TXLSLineWeight::Hairline;
};
using TQvImages = std::deque<TQvImage>;

class TQvXLSWorksheet {
public:
    /// Takes the first free name of "Sheet1", "Sheet2", ...; TQvXLSWorkbook::AddSheet makes it part of the workbook.
    explicit TQvXLSWorksheet(const TQvXLSWorkbook& workbook);
    TQvXLSWorksheet(const TQvXLSWorksheet&) = delete;
    TQvXLSWorksheet& operator=(const TQvXLSWorksheet&) = delete;

    const TText& Name() const { return FName; }
    /// Keeps the first 31 bytes, trimmed.
    void SetName(const TText& name);
    /// The position in the workbook, or -1.
    int GetIndex() const;

    /// The range with exactly this place. A new one takes the place of the ranges that it overlaps; two ranges that
    /// only cross, with no corner of one inside the other, both stay.
    TQvXLSRange& AddRange(const TXLSPlace& place);
    int GetRangeCount() const { return static_cast<int>(FRanges.size()); }
    /// Ranges are ordered by first row, then by age.
    const TQvXLSRange& GetRange(int index) const { return *FRanges[index]; }
    /// Gives the range this look, from the sheet's single copy of it.
    void SetLook(TQvXLSRange& range, const TQvXLSLook& look);

    /// Creates the column when it is missing.
    TQvXLSCol& ColByIndex(int index);
    const TQvXLSCol* FindCol(int index) const;
    int GetColCount() const { return static_cast<int>(FCols.size()); }
    /// Columns are in order of creation.
    const TQvXLSCol& GetCol(int position) const { return FCols[position]; }
    /// Creates the row when it is missing.
    TQvXLSRow& RowByIndex(int index);
    const TQvXLSRow* FindRow(int index) const;

    static int DefaultColPixelWidth() { return TQvXLSCol().GetPixelWidth(); }
    static int DefaultRowPixelHeight() { return TQvXLSRow().GetPixelHeight(); }
    /// The size of any column or row: its own, or else the default.
    int ColPixelWidth(int index) const;
    int RowPixelHeight(int index) const;

    /// Anchors the picture between the top-left corners of the first and the last cell of `corners`.
    TQvImage& AddImage(const TXLSPlace& corners, TPicture picture);
    const TQvImages& Images() const { return FImages; }

    /// For cells placed before all the columns were known: `edges(row)` gives the new number of each column edge of
    /// the ranges and pictures that begin in that row, where column i lies between edges i and i + 1. The sheet has no
    /// columns of its own yet.
    void RenumberColumns(const std::function<std::span<const int>(int row)>& edges);

    /// Covers every range, row and column ever added; the indices of an axis that has none are -1.
    const TXLSPlace& UsedArea() const { return FUsedArea; }

    TQvXLSPageSetup PageSetup;
    std::vector<int> PageBreaks;  ///< The rows that begin a new page.

private:
    /// In the blocks, in the order of the sheet.
    using TRanges = std::vector<TQvXLSRange*>;

    TRanges::iterator FirstRangeBelow(int row);
    TQvXLSRange& NewRange(const TXLSPlace& place);

    const TQvXLSWorkbook& FWorkbook;
    TText FName;
    TQvImages FImages;
    TRanges FRanges;
    /// A sheet has a range for nearly every cell: they are made in blocks, where they keep their addresses. One that a
    /// later range replaces stays until the sheet goes.
    std::vector<std::vector<TQvXLSRange>> FRangeBlocks;
    struct TLookHash {
        std::size_t operator()(const TQvXLSLook& look) const { return qHash(look); }
    };
    /// Its elements keep their addresses, which the ranges point to.
    std::unordered_set<TQvXLSLook, TLookHash> FLooks;
    /// By first column, the look last given there, or null; for the first columns only.
    std::vector<const TQvXLSLook*> FColumnLooks;
    std::deque<TQvXLSCol> FCols;
    std::unordered_map<int, std::size_t> FColPositions;
    std::unordered_map<int, TQvXLSRow> FRows;
    TXLSPlace FUsedArea{-1, -1, -1, -1};
    int FLargestRowSpan = 0;  ///< No range is taller, which bounds the search for overlaps.
};

}  // namespace qv
