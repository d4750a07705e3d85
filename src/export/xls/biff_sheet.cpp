/*
 * Writes one worksheet as a run of BIFF records appended to the workbook's stream. WriteSheet
 * makes a TSheetWriter for a single call of Write, which puts out settings, columns, used area,
 * row blocks, pictures, window and merged cells in a fixed order. What depends on later bytes, the
 * block positions in INDEX and the ROW records, is reserved first and patched once known. Cells
 * take their XF, text and formula indices from the TBiffSheet tables, which must be filled
 * beforehand. The row blocks pass through the ranges once, from top to bottom.
 */
#include "export/xls/biff_sheet.h"

#include <algorithm>
#include <utility>

#include "export/xls/biff_styles.h"
#include "export/xls/worksheet.h"
#include "platform/errors.h"

namespace qv {
namespace {

constexpr int kWorksheetStream = 0x0010;
// WriteIndex, WriteRowBlocks and RowBlocksRoom all divide the rows by this number, so the
// positions reserved in INDEX match the blocks written later.
constexpr int kRowsPerBlock = 32;
constexpr std::size_t kRowRecordSize = 20;
/// Row, column and XF, with which every cell record begins.
constexpr std::size_t kCellFieldsSize = 6;
constexpr std::size_t kNumberBodySize = kCellFieldsSize + sizeof(double);
constexpr std::size_t kLabelSstBodySize = kCellFieldsSize + sizeof(std::uint32_t);
/// Before the tokens: the cell fields, the result, the options, a reserved field and the tokens' length.
constexpr std::size_t kFormulaFieldsSize = kCellFieldsSize + 8 + 2 + 4 + 2;
// 65280, which still fits the 16-bit width field of COLINFO.
constexpr int kMaxColWidth = 255 * 256;

constexpr int kSheetOptions = 0x04C1;
constexpr int kDefaultColChars = 8;
constexpr int kColHidden = 0x0001;
constexpr int kColSized = 0x0002;
constexpr int kRowHidden = 0x0020;
constexpr int kRowSized = 0x0140;
constexpr int kAlwaysCalculate = 0x0001;
constexpr int kWindowOptions = 0x04B6;
constexpr int kSheetSelected = 0x0200;
constexpr int kAutomaticColor = 64;
constexpr int kTopLeftPane = 3;

// Joins the parts that have text, each behind its code: "a" on the left and "b" on the right give
// "&La&Rb". The codes count towards the length limit, two characters for each part. Without any
// text the body is empty, and the caller still writes the record.
TBiffBytes RunningTextBody(const TXLSRunningText& parts) {
    const auto part = [](const char* code, const QString& text) { return text.isEmpty() ? text : code + text; };
    const QString text = part("&L", parts.Left) + part("&C", parts.Center) + part("&R", parts.Right);
    CheckBiffTextLength(text, kBiffMaxShortTextLength);
    return text.isEmpty() ? TBiffBytes() : TBiffBytes().Text(text);
}

// Portrait, not landscape, sets its bit, so a portrait page that is also black and white gives
// 0x02 | 0x08 = 0x0A. The last bit goes with a first page number other than 1; the number itself
// is written either way.
int SetupOptions(const TQvXLSPageSetup& setup) {
    const std::pair<bool, int> bits[] = {
        {setup.Order == TXLSPageOrder::OverThenDown, 0x01},
        {!setup.Landscape, 0x02},
        {setup.BlackAndWhite, 0x08},
        {setup.Draft, 0x10},
        {setup.PrintNotes, 0x20},
        {setup.FirstPageNumber != 1, 0x80},
    };
    int options = 0;
    for (const auto& [set, bit] : bits) {
        options |= set ? bit : 0;
    }
    return options;
}

// Keeps references to the stream and the tables, so both must outlive it. FRowRanges and
// FNextRange move on during writing, so one instance can write its sheet only once.
class TSheetWriter {
public:
    TSheetWriter(TBiffBytes& stream, const TBiffSheet& sheet)
        : FStream(stream), FTables(sheet), FSheet(sheet.Sheet), FUsed(sheet.Sheet.UsedArea()) {}

    void Write(bool selected) {
        // Reserve takes a total, so the room is added to what earlier sheets have already put into
        // the stream.
        FStream.Reserve(FStream.Size() + RowBlocksRoom());
        Record(TBiffId::Bof, BofBody(kWorksheetStream, 0));
        const std::size_t blockPositionsField = WriteIndex();
        WriteCalculationSettings();
        WriteSheetSettings();
        WritePageSetup(FSheet.PageSetup);
        WriteColumns();
        WriteDimensions();
        // The field is remembered as an offset, which stays valid while the stream grows.
        // WriteRowBlocks must return exactly as many positions as WriteIndex left room for, or the
        // patch would miss entries or run into the next record.
        FStream.Patch(blockPositionsField, WriteRowBlocks());
        WriteImages(FStream, FTables);
        WriteWindow(selected);
        WriteMergedCells();
        Record(TBiffId::Eof);
    }

private:
    void Record(TBiffId id, const TBiffBytes& body = {}) { WriteBiffRecord(FStream, id, body); }
    void WordRecord(TBiffId id, int value) { WriteWordRecord(FStream, id, value); }
    const TXLSPlace& PlaceOf(int range) const { return FSheet.GetRange(range).Place(); }
    // A used area with LastRow -1 gives 0 for both FirstRow and EndRow, so an empty sheet has no
    // blocks and INDEX has no positions.
    int FirstRow() const { return std::max(FUsed.FirstRow, 0); }
    int EndRow() const { return FUsed.LastRow + 1; }

    /// At least the size of the row blocks, which make up nearly all of a sheet, so that the stream grows only once.
    std::size_t RowBlocksRoom() const {
        // Clamped before the conversion to an unsigned type, where a negative count would turn
        // into a huge one.
        const std::size_t rows = std::max(EndRow() - FirstRow(), 0);
        const std::size_t blocks = (rows + kRowsPerBlock - 1) / kRowsPerBlock;
        // A ROW record and an offset in DBCELL for each row, and the rest of the DBCELL record for each block.
        std::size_t room = rows * (kRowRecordSize + sizeof(std::uint16_t)) + blocks * (kBiffHeaderSize + 4);
        for (int index = 0; index < FSheet.GetRangeCount(); ++index) {
            const TXLSPlace& place = PlaceOf(index);
            // A plain value, the largest of which is a number, and blanks across every row.
            const std::size_t blanks = kBiffHeaderSize + kCellFieldsSize + place.ColCount() * sizeof(std::uint16_t);
            // A single cell counts 4 + 14 bytes for a number and 4 + 6 + 2 for blanks, 30 in all,
            // although it gets just one of the two records.
            room += kBiffHeaderSize + kNumberBodySize + place.RowCount() * blanks;
        }
        // Formulas come on top of the plain value already counted for their ranges, because their
        // tokens can be far longer than a number.
        for (const TBiffBytes& tokens : FTables.Formulas) {
            room += kBiffHeaderSize + kFormulaFieldsSize + tokens.Size();
        }
        return room;
    }

    /// Returns where the positions of the row blocks belong.
    std::size_t WriteIndex() {
        // Rounds up: 70 rows give (70 + 31) / 32 = 3 blocks and so 12 bytes of positions.
        const int blockCount = (EndRow() - FirstRow() + kRowsPerBlock - 1) / kRowsPerBlock;
        const std::size_t positionsSize = blockCount * sizeof(std::uint32_t);
        Record(TBiffId::Index, TBiffBytes().Long(0).Long(FirstRow()).Long(EndRow()).Long(0).Fill(positionsSize));
        // The positions are the last bytes of the record just appended, so their field is found by
        // counting back from the end of the stream. Any field added to INDEX behind them would
        // break this.
        return FStream.Size() - positionsSize;
    }

    void WriteCalculationSettings() {
        WordRecord(TBiffId::CalcMode, 1);
        WordRecord(TBiffId::CalcCount, 100);
        WordRecord(TBiffId::RefMode, 1);
        WordRecord(TBiffId::Iteration, 0);
        Record(TBiffId::Delta, TBiffBytes().Double(0.001));
        WordRecord(TBiffId::SaveRecalc, 1);
    }

    void WriteSheetSettings() {
        WordRecord(TBiffId::PrintHeaders, FSheet.PageSetup.PrintHeadings);
        WordRecord(TBiffId::PrintGridLines, FSheet.PageSetup.PrintGridLines);
        WordRecord(TBiffId::GridSet, 1);
        Record(TBiffId::Guts, TBiffBytes().Fill(8));
        Record(TBiffId::DefaultRowHeight, TBiffBytes().Word(0).Word(kXLSDefaultRowHeight));
        // The record begins with the number of breaks, and each break spans all columns, from 0 to
        // the last. A sheet without breaks gets no record.
        if (!FSheet.PageBreaks.empty()) {
            TBiffBytes breaks;
            breaks.Word(FSheet.PageBreaks.size());
            for (const int row : FSheet.PageBreaks) {
                breaks.Word(row).Word(0).Word(kBiffMaxColumns - 1);
            }
            Record(TBiffId::HorizontalPageBreaks, breaks);
        }
        WordRecord(TBiffId::WsBool, kSheetOptions);
    }

    void WritePageSetup(const TQvXLSPageSetup& setup) {
        Record(TBiffId::Header, RunningTextBody(setup.Header));
        Record(TBiffId::Footer, RunningTextBody(setup.Footer));
        WordRecord(TBiffId::HCenter, setup.CenterHorizontally);
        WordRecord(TBiffId::VCenter, setup.CenterVertically);
        Record(TBiffId::LeftMargin, TBiffBytes().Double(setup.LeftMargin));
        Record(TBiffId::RightMargin, TBiffBytes().Double(setup.RightMargin));
        Record(TBiffId::TopMargin, TBiffBytes().Double(setup.TopMargin));
        Record(TBiffId::BottomMargin, TBiffBytes().Double(setup.BottomMargin));

        TBiffBytes body;
        body.Word(setup.PaperSize).Word(setup.Scale).Word(setup.FirstPageNumber);
        body.Word(setup.FitToPagesWide).Word(setup.FitToPagesTall).Word(SetupOptions(setup));
        body.Word(0).Word(0);  // print resolutions
        body.Double(setup.HeaderMargin).Double(setup.FooterMargin).Word(setup.Copies);
        Record(TBiffId::Setup, body);
    }

    void WriteColumns() {
        WordRecord(TBiffId::DefColWidth, kDefaultColChars);
        for (int i = 0; i < FSheet.GetColCount(); ++i) {
            const TQvXLSCol& col = FSheet.GetCol(i);
            // A negative width becomes 0, and a width of 0 hides the column: its options are then
            // 0x0002 | 0x0001 = 0x0003.
            const int width = std::clamp(col.Width, 0, kMaxColWidth);
            TBiffBytes body;
            // First and last column of the record are the same, since each column gets a record of
            // its own.
            body.Word(col.Index).Word(col.Index).Word(width).Word(kBiffDefaultXf);
            Record(TBiffId::ColInfo, body.Word(kColSized | (width == 0 ? kColHidden : 0)).Word(2));
        }
    }

    void WriteDimensions() {
        // The record stores ends that lie one past the last row and column. The substitute area
        // for an empty sheet therefore comes out as all zeros, while rows 0 to 1 and columns 0 to
        // 2 come out as 0, 2, 0, 3.
        const TXLSPlace area = FUsed.LastRow < 0 || FUsed.LastCol < 0 ? TXLSPlace{0, 0, -1, -1} : FUsed;
        TBiffBytes body;
        body.Long(area.FirstRow).Long(area.LastRow + 1).Word(area.FirstCol).Word(area.LastCol + 1).Word(0);
        Record(TBiffId::Dimensions, body);
    }

    /// Returns the positions of the DBCELL records.
    TBiffBytes WriteRowBlocks() {
        TBiffBytes positions;
        for (int row = FirstRow(); row < EndRow(); row += kRowsPerBlock) {
            // The last block may be shorter: 70 rows make blocks of 32, 32 and 6.
            positions.Long(WriteRowBlock(row, std::min(row + kRowsPerBlock, EndRow())));
        }
        return positions;
    }

    // Writes the ROW records, then the cells row by row, then DBCELL, and returns where DBCELL
    // begins. That position counts from the start of the whole stream, while the offsets inside
    // DBCELL are relative to the block.
    std::size_t WriteRowBlock(int firstRow, int endRow) {
        const std::size_t blockStart = FStream.Size();
        // The ROW records come first, each filled in once its row's ranges are known; the cells follow them.
        FStream.Fill((endRow - firstRow) * kRowRecordSize);
        TBiffBytes cellOffsets;
        // The first offset counts from the second ROW record, each further one from the row before.
        std::size_t offset = (endRow - firstRow - 1) * kRowRecordSize;
        for (int row = firstRow; row < endRow; ++row) {
            // Must come before RowRecord and the cell loop, since both read FRowRanges.
            AdvanceTo(row);
            FStream.Patch(blockStart + (row - firstRow) * kRowRecordSize, RowRecord(row).View());
            cellOffsets.Word(offset);
            const std::size_t rowStart = FStream.Size();
            for (const int range : FRowRanges) {
                WriteCell(range, row);
            }
            // The size of this row's cells is the distance to the next row's cells. A row without
            // cells gives 0, so the next row has the same starting point.
            offset = FStream.Size() - rowStart;
        }

        const std::size_t position = FStream.Size();
        // The first field is the distance back from DBCELL to the block's first ROW record.
        Record(TBiffId::DbCell, TBiffBytes().Long(position - blockStart).Raw(cellOffsets.Data()));
        return position;
    }

    /// Makes FRowRanges the ranges of the next row, from left to right.
    void AdvanceTo(int row) {
        // Ranges that ended above this row go; a merged range stays until its last row has been
        // written.
        std::erase_if(FRowRanges, [&](int range) { return PlaceOf(range).LastRow < row; });
        // Stops at the first range that begins further down, so it relies on the sheet keeping its
        // ranges in order of their first row and on rows being asked for in ascending order. A
        // range out of order would be taken up late and lose its upper rows.
        for (; FNextRange < FSheet.GetRangeCount() && PlaceOf(FNextRange).FirstRow <= row; ++FNextRange) {
            FRowRanges.push_back(FNextRange);
        }
        // Cells of a row have to follow each other by column, and a range from a row above may lie
        // to the right of one that has just joined. The index settles ties, so the output does not
        // depend on the sort.
        std::ranges::sort(FRowRanges, {}, [&](int range) { return std::pair(PlaceOf(range).FirstCol, range); });
    }

    /// The whole record, header included.
    TBiffFields<kRowRecordSize> RowRecord(int row) const {
        TBiffFields<kRowRecordSize> record;
        record.Word(static_cast<int>(TBiffId::Row)).Word(kRowRecordSize - kBiffHeaderSize).Word(row);
        if (FRowRanges.empty()) {
            record.Word(0).Word(0);
        } else {
            // The end column is one past the last. Taking it from the last range relies on ranges
            // not overlapping within a row, because the sort looks only at where they begin.
            record.Word(PlaceOf(FRowRanges.front()).FirstCol).Word(PlaceOf(FRowRanges.back()).LastCol + 1);
        }

        if (const TQvXLSRow* sized = FSheet.FindRow(row)) {
            const int height = std::clamp(sized->Height, 0, kBiffMaxRowHeight);
            // A height of 0 hides the row, which makes its options 0x0140 | 0x0020 = 0x0160.
            record.Word(height).Long(0).Word(kRowSized | (height == 0 ? kRowHidden : 0)).Word(kBiffDefaultXf);
        } else {
            // The second Long covers the options and the XF, so both branches fill the record to
            // the same 20 bytes.
            record.Word(kXLSDefaultRowHeight).Long(0).Long(0);
        }
        return record;
    }

    /// A cell record with a body of `BodySize` bytes, up to its cell fields.
    template <std::size_t BodySize>
    static TBiffFields<kBiffHeaderSize + BodySize> CellRecord(TBiffId id, int row, int col, int xf) {
        TBiffFields<kBiffHeaderSize + BodySize> record;
        record.Word(static_cast<int>(id)).Word(BodySize).Word(row).Word(col).Word(xf);
        return record;
    }

    /// The cells of one range in one row: its value in the first cell, blanks with its format in the others.
    void WriteCell(int index, int row) {
        const TQvXLSRange& range = FSheet.GetRange(index);
        const TBiffRangeInfo& info = FTables.Ranges[index];
        const TXLSPlace& place = range.Place();
        // WriteValue appends the value's record as a side effect, and the row test before it keeps
        // the value out of the range's further rows. A range over rows 0 to 1 and columns 0 to 2
        // gets its value in column 0 and blanks in 1 to 2, then blanks in 0 to 2.
        const bool hasValue = row == place.FirstRow && WriteValue(range, info);
        const int firstBlank = place.FirstCol + (hasValue ? 1 : 0);
        // One blank gets BLANK, two or more share a MULBLANK. For a single cell with a value,
        // firstBlank lies past LastCol and neither is written.
        if (firstBlank == place.LastCol) {
            FStream.Raw(CellRecord<kCellFieldsSize>(TBiffId::Blank, row, firstBlank, info.Xf).View());
        } else if (firstBlank < place.LastCol) {
            TBiffBytes body;
            body.Word(row).Word(firstBlank);
            for (int col = firstBlank; col <= place.LastCol; ++col) {
                body.Word(info.Xf);
            }
            Record(TBiffId::MulBlank, body.Word(place.LastCol));
        }
    }

    // Returns false when nothing was written, so that WriteCell puts a blank with the range's
    // format into the first cell too.
    bool WriteValue(const TQvXLSRange& range, const TBiffRangeInfo& info) {
        const TXLSPlace& place = range.Place();
        switch (range.GetCellType()) {
            case TXLSCellType::Number:
                FStream.Raw(CellRecord<kNumberBodySize>(TBiffId::Number, place.FirstRow, place.FirstCol, info.Xf)
                                .Double(range.Value().ToDouble())
                                .View());
                break;
            case TXLSCellType::String:
                if (info.String < 0) {
                    return false;
                }
                FStream.Raw(CellRecord<kLabelSstBodySize>(TBiffId::LabelSst, place.FirstRow, place.FirstCol, info.Xf)
                                .Long(info.String)
                                .View());
                break;
            case TXLSCellType::Formula: {
                const TBiffBytes& tokens = FTables.Formulas[info.Formula];
                TBiffBytes body;
                body.Word(place.FirstRow).Word(place.FirstCol).Word(info.Xf);
                // The stored result is 0 for every formula; the option asks the reader to
                // calculate the real one.
                body.Double(0).Word(kAlwaysCalculate).Long(0).Word(tokens.Size()).Raw(tokens.Data());
                // Checked before the record is appended, though the earlier part of the sheet is
                // already in the stream when this raises.
                if (body.Size() > kBiffMaxBodySize) {
                    throw EError("公式的长度超过了xls文件的上限");
                }
                Record(TBiffId::Formula, body);
                break;
            }
        }
        return true;
    }

    void WriteWindow(bool selected) {
        const int options = kWindowOptions | (selected ? kSheetSelected : 0);
        Record(TBiffId::Window2, TBiffBytes().Word(options).Fill(4).Long(kAutomaticColor).Fill(8));
        // A1 is the active cell and the only selected area.
        Record(TBiffId::Selection, TBiffBytes().Byte(kTopLeftPane).Fill(6).Word(1).Fill(6));
    }

    void WriteMergedCells() {
        for (int range = 0; range < FSheet.GetRangeCount(); ++range) {
            const TXLSPlace& place = PlaceOf(range);
            if (!place.IsMerged()) {
                continue;
            }
            TBiffBytes body;
            // One record for each merged range, hence the count of 1. Unlike in DIMENSIONS, the
            // last row and column are inclusive.
            body.Word(1).Word(place.FirstRow).Word(place.LastRow).Word(place.FirstCol).Word(place.LastCol);
            Record(TBiffId::MergedCells, body);
        }
    }

    TBiffBytes& FStream;
    const TBiffSheet& FTables;
    const TQvXLSWorksheet& FSheet;
    const TXLSPlace FUsed;
    // Indices of the ranges that cross the current row, in order of their first column.
    std::vector<int> FRowRanges;
    // The first range that AdvanceTo has not taken up yet; it only moves forward.
    int FNextRange = 0;
};

}  // namespace

void WriteSheet(TBiffBytes& stream, const TBiffSheet& sheet, bool selected) {
    TSheetWriter(stream, sheet).Write(selected);
}

}  // namespace qv
