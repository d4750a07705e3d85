/*
 * Turns a workbook into one stream of BIFF8 records and saves it inside a compound file. Building
 * the stream object walks the ranges of the sheets and gathers styles, strings, compiled formulas
 * and references to other sheets; writing then puts out the workbook's globals, followed by the
 * sheets. The two passes cannot be merged, because the globals stand first in the stream and hold
 * the shared tables, which are complete only after the last sheet was walked. Limits and formulas
 * are checked in the first pass, so a bad workbook raises before a byte is written.
 */
#include "export/xls/excel_writer.h"

#include <algorithm>
#include <vector>

#include "export/xls/biff_sheet.h"
#include "export/xls/biff_strings.h"
#include "export/xls/biff_styles.h"
#include "export/xls/formula_compiler.h"
#include "platform/compound_file.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace qv {
namespace {

constexpr int kGlobalsStream = 0x0005;
constexpr int kUtf16CodePage = 1200;
constexpr int kChinaCountryCode = 86;
constexpr int kFunctionGroupCount = 14;
constexpr std::size_t kWriteAccessSize = 112;
// A BIFF8 string has 3 bytes before its characters, so 54 characters of two bytes come to 111,
// just inside the 112 bytes of the record. A longer text would make the unsigned padding count
// wrap around.
constexpr int kMaxUserNameLength = 54;
constexpr int kOwnWorkbookMark = 0x0401;
constexpr QChar kEncodedPathMark = u'\1';
/// Enough for the records of a workbook's globals but its strings, mostly.
constexpr std::size_t kGlobalRecordsRoom = 64 * 1024;

// The indices count from zero, hence the added ones: an image that starts in row 9 needs 10 rows.
// Images are looked at separately because they may start outside the used area of the cells.
void CheckLimits(const TQvXLSWorksheet& sheet) {
    int rows = sheet.UsedArea().LastRow + 1;
    int cols = sheet.UsedArea().LastCol + 1;
    for (const TQvImage& image : sheet.Images()) {
        rows = std::max(rows, image.Rows.First.Index + 1);
        cols = std::max(cols, image.Cols.First.Index + 1);
    }
    if (rows > kBiffMaxRows) {
        throw EError(QString("工作表有%1行,超过了xls文件的上限(%2行)").arg(rows).arg(kBiffMaxRows));
    }
    if (cols > kBiffMaxColumns) {
        throw EError(QString("工作表有%1列,超过了xls文件的上限(%2列)").arg(cols).arg(kBiffMaxColumns));
    }
}

/// One save: first fills the tables that all sheets share, then writes the globals and the sheets.
class TWorkbookStream {
public:
    explicit TWorkbookStream(const TQvXLSWorkbook& workbook) : FWorkbook(workbook), FStyles(workbook) {
        for (int i = 0; i < workbook.GetSheetCount(); ++i) {
            CollectRanges(workbook.GetSheet(i));
        }
        // Cells have the better claim on the palette.
        for (TBiffSheet& sheet : FSheets) {
            for (const TQvImage& image : sheet.Sheet.Images()) {
                // The colours are pushed in the order of the sheet's images, so entry i belongs to
                // image i.
                sheet.Images.push_back({FStyles.ColorIndex(image.BorderColor), FStyles.ColorIndex(kColorWhite)});
            }
        }
    }

    // Callable on a temporary only, as it moves the finished stream out and leaves the object
    // without one.
    TBiffBytes Write() && {
        // The strings make up nearly all of the globals, which then have their room at once; each sheet makes room
        // for its own records.
        FStream.Reserve(kGlobalRecordsRoom + FStrings.WrittenSize());
        WriteIdentification();
        WriteSettings();
        FStyles.Write(FStream);
        WordRecord(TBiffId::UsesElfs, 0);
        const std::vector<std::size_t> positionFields = WriteSheetList();
        Record(TBiffId::Country, TBiffBytes().Word(kChinaCountryCode).Word(kChinaCountryCode));
        // The references were gathered while the constructor compiled the formulas, so the table
        // is complete here.
        WriteReferences(FCompiler.References());
        FStrings.Write(FStream);
        Record(TBiffId::Eof);

        for (std::size_t i = 0; i < FSheets.size(); ++i) {
            // The size of the stream at this moment is the offset of the sheet's first record. If
            // the globals end at 5000 bytes, the first sheet's field gets 5000. The patch must
            // come before WriteSheet, which makes the stream longer.
            FStream.Patch(positionFields[i], TBiffBytes().Long(FStream.Size()));
            WriteSheet(FStream, FSheets[i], i == 0);
        }
        return std::move(FStream);
    }

private:
    void Record(TBiffId id, const TBiffBytes& body = {}) { WriteBiffRecord(FStream, id, body); }
    void WordRecord(TBiffId id, int value) { WriteWordRecord(FStream, id, value); }

    void CollectRanges(const TQvXLSWorksheet& sheet) {
        CheckLimits(sheet);
        // The reference holds only until the next sheet is added, since the vector may then move
        // its elements; it is not kept beyond this call.
        TBiffSheet& tables = FSheets.emplace_back(TBiffSheet{sheet});
        // Sized at once so that entry i describes range i of the sheet.
        tables.Ranges.resize(sheet.GetRangeCount());
        for (int i = 0; i < sheet.GetRangeCount(); ++i) {
            CollectRange(sheet.GetRange(i), tables.Ranges[i], tables.Formulas);
        }
    }

    // The formula index counts within one sheet, while the string index points into the table of
    // the whole workbook. The third formula of a sheet gets index 2, whatever the sheets before it
    // hold. A range that is neither formula nor string gets its style only.
    void CollectRange(const TQvXLSRange& range, TBiffRangeInfo& info, std::vector<TBiffBytes>& formulas) {
        info.Xf = FStyles.XfIndex(range);
        const TXLSCellType type = range.GetCellType();
        if (type == TXLSCellType::Formula) {
            info.Formula = static_cast<int>(formulas.size());
            formulas.push_back(FCompiler.CompileFormula(range.Formula()));
        } else if (type == TXLSCellType::String) {
            const TText* own = range.Value().TextIf();
            // A value that is not held as text is converted first. An empty text adds nothing to
            // the table and leaves the range's string index at its initial value.
            if (const QString text = own ? own->Wide() : range.Value().ToText().Wide(); !text.isEmpty()) {
                info.String = FStrings.Add(text);
            }
        }
    }

    void WriteIdentification() {
        Record(TBiffId::Bof, BofBody(kGlobalsStream, kBiffVersion));
        WordRecord(TBiffId::InterfaceHdr, kUtf16CodePage);
        WordRecord(TBiffId::Mms, 0);
        Record(TBiffId::InterfaceEnd);
        TBiffBytes user;
        user.Text(FWorkbook.Title().Wide().left(kMaxUserNameLength));
        Record(TBiffId::WriteAccess, user.Fill(kWriteAccessSize - user.Size(), ' '));
        WordRecord(TBiffId::CodePage, kUtf16CodePage);
        WordRecord(TBiffId::Dsf, 0);
        Record(TBiffId::Excel9File);

        TBiffBytes tabIds;
        for (std::size_t id = 1; id <= FSheets.size(); ++id) {
            tabIds.Word(id);
        }
        Record(TBiffId::TabId, tabIds);
        WordRecord(TBiffId::FnGroupCount, kFunctionGroupCount);
    }

    void WriteSettings() {
        using enum TBiffId;
        for (const TBiffId unset : {WindowProtect, Protect, Password, Prot4Rev, Prot4RevPass}) {
            WordRecord(unset, 0);
        }

        TBiffBytes window;
        window.Word(360).Word(30).Word(7455).Word(6240);  // place and size, in twips
        window.Word(0x0038);                              // scroll bars and tabs shown
        window.Word(0).Word(0).Word(1);                   // the first tab is active, visible and the only one selected
        window.Word(600);                                 // the tabs' share of the width, per mille
        Record(Window1, window);

        for (const TBiffId unset : {Backup, HideObj, DateMode}) {
            WordRecord(unset, 0);
        }
        WordRecord(Precision, 1);
        WordRecord(RefreshAll, 0);
        WordRecord(BookBool, 0);
    }

    /// Returns where each sheet's stream position belongs.
    std::vector<std::size_t> WriteSheetList() {
        std::vector<std::size_t> positionFields;
        for (const TBiffSheet& sheet : FSheets) {
            // The field is the first thing in the record's body, behind the header of four bytes.
            // With 2000 bytes written so far it lies at 2004.
            positionFields.push_back(FStream.Size() + kBiffHeaderSize);
            // The zero in front keeps the place of the position, which Write fills in once the
            // sheet's start is known.
            Record(TBiffId::BoundSheet, TBiffBytes().Long(0).Word(0).ShortText(sheet.Sheet.Name().Wide()));
        }
        return positionFields;
    }

    /// Returns the index of the SUPBOOK record of each referenced workbook; this workbook's comes first.
    std::vector<int> WriteReferencedWorkbooks(const TQvExtRefs& refs) {
        Record(TBiffId::SupBook, TBiffBytes().Word(FSheets.size()).Word(kOwnWorkbookMark));
        // Zero is the index of this workbook's own record, so an entry without a name, which
        // stands for this workbook, is right from the start. Names "a.xls", "" and "b.xls" give
        // the indices 1, 0 and 2.
        std::vector<int> indices(refs.GetWorkbookCount(), 0);
        int written = 1;
        for (int i = 0; i < refs.GetWorkbookCount(); ++i) {
            const TQvExtWorkbook& other = refs.GetWorkbook(i);
            if (other.Name.isEmpty()) {
                continue;
            }
            TBiffBytes body;
            body.Word(other.Sheets.size()).Text(QString(kEncodedPathMark + other.Name));
            for (const int sheet : other.Sheets) {
                body.Text(refs.GetSheetRef(sheet).Name);
            }
            Record(TBiffId::SupBook, body);
            indices[i] = written++;
        }
        return indices;
    }

    // Writes neither record when no formula refers to a sheet. Otherwise there is one entry per
    // reference, in the order of the table, and the SUPBOOK records go first because the entries
    // name them by index.
    void WriteReferences(const TQvExtRefs& refs) {
        if (refs.GetSheetRefCount() == 0) {
            return;
        }
        const std::vector<int> workbookIndices = WriteReferencedWorkbooks(refs);
        TBiffBytes body;
        body.Word(refs.GetSheetRefCount());
        for (int i = 0; i < refs.GetSheetRefCount(); ++i) {
            const TQvExtSheet& ref = refs.GetSheetRef(i);
            const int workbook = workbookIndices[ref.Workbook];
            // A sheet of this workbook is looked up by name, which works for sheets that come
            // later too, as all are known by now. For another workbook the number counts among the
            // sheet names in its SUPBOOK record.
            const int sheet = workbook == 0 ? FWorkbook.IndexOfSheet(TText(ref.Name)) : ref.Position;
            // The sheet stands twice because an entry names the first and the last sheet of a
            // span, here a single one.
            body.Word(workbook).Word(sheet).Word(sheet);
        }
        Record(TBiffId::ExternSheet, body);
    }

    const TQvXLSWorkbook& FWorkbook;
    TBiffStyles FStyles;
    TBiffStringTable FStrings;
    TQvExcelFormulaCompiler FCompiler;
    // In the order of the workbook's sheets, which the position fields follow as well.
    std::vector<TBiffSheet> FSheets;
    TBiffBytes FStream;
};

}  // namespace

TBiffBytes TQvExcelWriter::WriteWorkbook(const TQvXLSWorkbook& workbook) {
    return TWorkbookStream(workbook).Write();
}

void TQvExcelWriter::Save(const TQvXLSWorkbook& workbook, const QString& fileName) {
    // The local variable keeps the bytes alive until the compound file has been made and written.
    const TBiffBytes stream = WriteWorkbook(workbook);
    MakeCompoundFile({{"Workbook", stream.Data()}}, [&](QByteArrayView file) { WriteFile(fileName, file); });
}

}  // namespace qv
