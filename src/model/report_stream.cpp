// The page record: the form of templates, of prepared pages and of copies of a page, in every version.
#include <algorithm>

#include "model/data/data_list.h"
#include "model/data/variants.h"
#include "model/page_observer.h"
#include "model/report.h"
#include "model/report_context.h"
#include "model/styles/style.h"
#include "model/styles/style_manager.h"
#include "model/units.h"
#include "platform/prompts.h"
#include "platform/record_io.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

// Turns a page into a binary record and back. The paper, option and form fields go through
// templates shared by reader and writer, so their order is stated once, and version checks skip
// what an older record does not hold. Pages nest: ReadPage and ReadContent call each other for
// sub-pages, as WritePage and WritePageList do. LoadFromStream empties the page before it reads
// into it, and AssignReport copies a page by writing it to memory and loading the result.
constexpr int kStoredZoom = 100;
constexpr int kMaxZoom = 1000;
constexpr int kMaxColumns = 1000;
// Announces the data-set schema and the variable names.
constexpr std::int16_t kSchemaMarker = 7905;

// Less than any version's record takes; they bound what a stored count can make us allocate.
constexpr int kMinRowSize = 36;
constexpr int kMinCellSize = 160;
constexpr int kMinObjectSize = 60;
constexpr int kMinPageSize = 80;

template <class TIo, class TPage>
void PaperFields(TIo& io, TPage& page) {
    io.Integer(page.Zoom);
    io.Integer(page.PageWidthPx);
    io.Integer(page.PageHeightPx);
    io.String(page.PrinterName);
    io.Boolean(page.UseDefaultPrinter);
    io.Boolean(page.IfCanModify);
    io.Integer(page.PaperSize);
    io.Integer(page.PaperWidth);
    io.Integer(page.PaperHeight);
    io.Byte(page.Orientation);
    // An older record has no bytes for this field; reading it regardless would take those of the
    // next field and shift everything after them.
    if (io.Version() >= 5) {
        io.Boolean(page.AutoPageHeight);
    }
    io.Rect(page.MarginPx);
    io.Rect(page.Margin);
    // For a version 1 record the value stays at the 1 that ClearObjects sets before a load.
    if (io.Version() > 1) {
        io.Integer(page.Columns);
    }
}

template <class TIo, class TPage>
void OptionFields(TIo& io, TPage& page) {
    if (io.Version() > 6) {
        io.Boolean(page.IfTwicePrepare);
        io.Boolean(page.IfGridResetOnPreview);
    }
    if (io.Version() > 7) {
        io.Byte(page.BackPictureMode);
        // The mode goes first because it tells whether the two offsets follow at all.
        if (page.BackPictureMode == TQvBackPictureMode::Positioned) {
            io.Integer(page.BackPictureLeft);
            io.Integer(page.BackPictureTop);
        }
        // The two directions differ here: the script is read as lines but written as one trimmed
        // text, so blanks around it are not stored.
        if constexpr (TIo::kReading) {
            ReadPicture(io.Stream(), page.BackPicture);
            io.Lines(page.PageScript);
        } else {
            WritePicture(io.Stream(), page.BackPicture);
            io.String(page.PageScript.Text().Trimmed());
        }
    }
    if (io.Version() > 17) {
        io.Integer(page.ExtendProps);
    }
    if (io.Version() > 27) {
        io.Integer(page.BackColor);
    }
}

template <class TIo, class TPage>
void FormFields(TIo& io, TPage& page) {
    io.SmallInt(page.PageType);
    if (io.Version() >= 20) {
        io.SmallInt(page.DialogKind);
    }
    // The type just read or written decides whether the form's fields are in the record; a report
    // page has none of them.
    if (page.PageType == TQvPageType::ptDialog) {
        io.Integer(page.DialogLeft);
        io.Integer(page.DialogTop);
        io.Integer(page.DialogWidth);
        io.Integer(page.DialogHeight);
        io.Byte(page.DialogPosition);
        io.Byte(page.DialogBorderStyle);
        io.String(page.DialogCaption);
    }
    io.Integer(page.Color);
}

// What an older record leaves out must not stay from the page's earlier content.
void ResetGatedFields(TQvReport& page) {
    page.AutoPageHeight = false;
    page.IfTwicePrepare = false;
    page.IfGridResetOnPreview = true;
    page.PageScript.Clear();
    page.BackColor = kColorNone;
    // Records up to version 7 have no form fields, and versions 8 to 19 lack the dialog kind, so
    // both need a starting value.
    page.PageType = TQvPageType::ptReport;
    page.DialogKind = TQvDialogKind::Dialog;
}

void LimitStoredValues(TQvReport& page) {
    // Goes over addresses, so that each field is limited in place.
    for (int* length :
         {&page.PageWidthPx, &page.PageHeightPx, &page.PaperWidth, &page.PaperHeight, &page.BackPictureLeft,
          &page.BackPictureTop, &page.DialogLeft, &page.DialogTop, &page.DialogWidth, &page.DialogHeight}) {
        *length = LimitExtent(*length);
    }
    page.Margin = LimitRect(page.Margin, LimitExtent);
    page.MarginPx = LimitRect(page.MarginPx, LimitExtent);
    page.Columns = std::min(page.Columns, kMaxColumns);
    // A zoom out of range goes back to 100 and not to the nearest limit: 0 and 1,001 both give
    // 100, while 1,000 stays.
    if (page.Zoom < 1 || page.Zoom > kMaxZoom) {
        page.Zoom = kStoredZoom;
    }
}

const TQvClass& ReadClass(TStream& stream) {
    const TQvClass* objectClass = FindCellClassByCode(stream.ReadWord());
    if (!objectClass) {
        // Loading has to stop here, since the record gives no length by which an object of an
        // unknown kind could be skipped.
        throw EStreamError("本报表含有未加载的单元格对象，无法打开模板！");
    }
    return *objectClass;
}

// The kinds of all cells come first, so that a cell's merge can name cells of later rows.
void ReadRows(TStream& stream, TQvReport& page) {
    const int rowCount = stream.ReadCount(kMinRowSize);
    std::int64_t cellTotal = 0;
    while (page.RowCount() < rowCount) {
        TQvReportLine& row = *page.Rows.emplace_back(std::make_unique<TQvReportLine>(&page));
        // Numbered at once, because the merges read later are stored as positions and no layout
        // has run yet.
        row.Index = page.RowCount() - 1;
        const int cellCount = stream.ReadCount(kMinCellSize);
        cellTotal += cellCount;
        // One row's count may fit where the sum does not. With 16,000 bytes left, a row of 100
        // cells passes, but a second such row makes 200 cells, which need 32,000. Only the kinds
        // have been read so far, so the full size of every cell is still to come.
        stream.Require(cellTotal * kMinCellSize);
        row.Cells.reserve(cellCount);
        while (row.CellCount() < cellCount) {
            row.AppendCell(ReadClass(stream).CreateCell());
        }
    }
    for (const auto& row : page.Rows) {
        row->LoadFromStream(stream);
    }
}

void WriteRows(TStream& stream, const TQvReport& page) {
    stream.WriteInteger(page.RowCount());
    int rowIndex = 0;
    for (const auto& row : page.Rows) {
        // Merges are stored as positions, which must hold even for a grid that awaits its layout.
        row->Index = rowIndex++;
        stream.WriteInteger(row->CellCount());
        int column = 0;
        for (const auto& cell : row->Cells) {
            cell->ColIndex = column++;
            stream.WriteWord(cell->Class().KindCode);
        }
    }
    for (const auto& row : page.Rows) {
        row->SaveToStream(stream);
    }
}

void ReadObjects(TStream& stream, TQvReport& page) {
    for (int count = stream.ReadCount(kMinObjectSize); count > 0; --count) {
        std::unique_ptr<TQvView> view = ReadClass(stream).Create();
        // AddObject sets the page too, but only after the record has been read; the view needs it
        // while it loads.
        view->Report = &page;
        view->LoadFromStream(stream);
        page.AddObject(std::move(view));
    }
}

void WriteObjects(TStream& stream, const TQvReport& page) {
    stream.WriteInteger(page.ObjectCount());
    for (const auto& view : page.Objects) {
        stream.WriteWord(view->Class().KindCode);
        view->SaveToStream(stream);
    }
}

void ReadSchema(TStream& stream, TQvReport& page) {
    // The marker's two bytes are used up in either case; with another value the page name follows
    // directly.
    if (stream.ReadSmallInt() != kSchemaMarker) {
        return;
    }
    // Whichever way is taken, both lists must be read to their end, since the page name and the
    // sub-pages come after them.
    if (page.TopReport().OwnsDataSets()) {
        page.DataSets->LoadFromStream(stream);
        page.Variants->LoadFromStream(stream);
    } else {
        // A scratch page leaves the lists that it borrows as they are.
        TQvDataList().LoadFromStream(stream);
        TQvVariants().LoadFromStream(stream);
    }
}

void WriteSchema(TStream& stream, const TQvReport& page, bool withSchema) {
    withSchema = withSchema && page.IsQptObject;
    // A page that is no template still writes a 0 here, so the reader finds the field in every
    // record of this version.
    stream.WriteSmallInt(withSchema ? kSchemaMarker : 0);
    if (withSchema) {
        page.DataSets->SaveToStream(stream);
        page.Variants->SaveToStream(stream);
    }
}

int ReadVersion(TStream& stream) {
    const std::uint16_t tag = stream.ReadWord();
    const int version = FindVersion(tag);
    if (version == kUnknownVersion) {
        throw EStreamError("打开文档错误, 要打开的文档是不可识别的格式!" + QString::asprintf("%04X", tag));
    }
    return version;
}

// Declared ahead because ReadContent calls it for sub-pages and is itself called by it.
void ReadPage(TStream& stream, TQvReport& page, int version);

void ReadContent(TRecordReader& io, TQvReport& page) {
    TStream& stream = io.Stream();
    // Runs on leaving the function, also by an exception, so a record that breaks off does not
    // leave unlimited lengths in the page.
    const TScopeExit limit([&] { LimitStoredValues(page); });
    PaperFields(io, page);
    OptionFields(io, page);
    // The code comes before the styler's data because it picks the class that can read them. The
    // new styler replaces the one the page had.
    page.Styler = StylerClassByCode(stream.ReadInteger()).Create(page);
    page.Styler->LoadFromStream(stream);
    page.Header.LoadFromStream(stream);
    page.Footer.LoadFromStream(stream);
    ReadRows(stream, page);
    if (io.Version() > 7) {
        FormFields(io, page);
        ReadObjects(stream, page);
    }
    if (io.Version() > 12) {
        page.Macros.LoadFromStream(stream);
    }
    if (io.Version() >= 32) {
        ReadSchema(stream, page);
    }
    if (io.Version() > 5) {
        io.String(page.PageName);
        // A larger count is no template's: every reader of the format takes no sub-page from it.
        if (int count = std::max(stream.ReadInteger(), 0); count <= kMaxSubPages) {
            stream.Require(std::int64_t{count} * kMinPageSize);
            for (; count > 0; --count) {
                // Each sub-page starts with a version tag of its own, so its version need not be
                // that of its parent.
                const int version = ReadVersion(stream);
                // The page joins its parent before it is read, since ReadSchema asks it for its
                // top report.
                ReadPage(stream, page.AddPage(std::make_unique<TQvPage>()), version);
            }
        }
    }
}

void ReadPage(TStream& stream, TQvReport& page, int version) {
    {
        // One guard for each level of sub-pages, as ReadContent leads back here.
        const TNestingGuard nesting;
        // This guard and the version below are undone at the end of the block, also on an
        // exception, so the parent is the loading page again once a sub-page is done.
        const TLoadingReportGuard loading(&page);
        const TScopedValue recordVersion(page.Version, version);
        TRecordReader io(stream, version);
        // Must come before the fields are read, or it would wipe out what the record has just
        // supplied.
        ResetGatedFields(page);
        ReadContent(io, page);
    }
    // Done outside the block, when the page's content is complete and it no longer counts as the
    // loading page.
    page.RefreshObjectNames();
    page.UpdatePixelSize();
}

void WritePageList(TStream& stream, TQvReport& page, bool withPages, bool withSchema);

void WritePage(TStream& stream, TQvReport& page, bool withPages, bool withSchema) {
    page.BuildCustomData();
    // Changes the page itself and not just the record: after a save its zoom is 100.
    page.Zoom = kStoredZoom;
    TRecordWriter io(stream);
    io.Word(kCurrentVersionTag);
    PaperFields(io, page);
    OptionFields(io, page);
    io.Integer(page.Styler->StyleClass().Code);
    page.Styler->SaveToStream(stream);
    page.Header.SaveToStream(stream);
    page.Footer.SaveToStream(stream);
    WriteRows(stream, page);
    FormFields(io, page);
    WriteObjects(stream, page);
    page.Macros.SaveToStream(stream);
    WriteSchema(stream, page, withSchema);
    io.String(page.PageName);
    WritePageList(stream, page, withPages, withSchema);
}

/// The end of a page's record: the count of its sub-pages, then their records.
void WritePageList(TStream& stream, TQvReport& page, bool withPages, bool withSchema) {
    // Without sub-pages the record ends in a count of 0, and LoadKeepingPages relies on exactly
    // that ending.
    stream.WriteInteger(withPages ? page.PageCount() : 0);
    for (int i = 0; withPages && i < page.PageCount(); ++i) {
        WritePage(stream, *page.Pages[i], true, withSchema);
    }
}

}  // namespace

bool TQvReport::LoadFromStream(TStream& stream) {
    if (IsQptObject) {
        BuildCustomData();
    }
    // Read before anything is cleared, so a stream with an unknown tag throws while the page still
    // has its rows and views.
    const int version = ReadVersion(stream);
    if (version != kCurrentVersion && HasState(kStateDesigning)) {
        ShowInfo("您要打开的报表文档是旧版本的格式，将被转换为最新的存储格式!");
    }
    if (Control) {
        // Editing and selection end while the cells they refer to still exist.
        Control->EndEdit();
        Control->ClearSelection();
    }
    ClearObjects();
    ReadPage(stream, *this, version);
    // Waits until every page is read, so that a view can refer to views on later pages.
    for (const TQvReport* page : GetAllPages()) {
        for (const auto& view : page->Objects) {
            view->AfterLoad();
        }
    }
    if (Control) {
        Control->AdjustSize();
        Control->Refresh();
    }
    // There is no false result: a record that cannot be read ends in an exception.
    return true;
}

void TQvReport::WriteToStream(TStream& stream, bool withPages) {
    WritePage(stream, *this, withPages, true);
}

void TQvReport::LoadKeepingPages(QByteArrayView pageRecord) {
    constexpr auto kNoPages = static_cast<qsizetype>(sizeof(std::int32_t));
    // Without this test a record shorter than the count would give a negative length below.
    if (pageRecord.size() < kNoPages) {
        throw EStreamError("读数据流出错");
    }
    // A record without sub-pages ends with their count, 0: the sub-pages as they are now take its place.
    TMemoryStream record;
    record.WriteBytes(pageRecord.first(pageRecord.size() - kNoPages));
    // From a record of 5,000 bytes the first 4,996 are kept, followed by the count and records of
    // the present sub-pages. LoadFromStream then clears those pages, but by that time memory holds
    // all it needs to build them again.
    WritePageList(record, *this, true, true);
    record.Seek(0);
    LoadFromStream(record);
}

bool TQvReport::SaveToStream(TStream& stream, bool withPages) {
    try {
        WriteToStream(stream, withPages);
        return true;
    } catch (const std::exception&) {
        // The caller learns only that it failed; what was written up to then stays in the stream.
        return false;
    }
}

void TQvReport::AssignReport(TQvReport& source, bool withPages) {
    TMemoryStream record;
    // A page that borrows its data lists, as a scratch page does for every page it prepares, reads past the schema and
    // keeps none of it, so its copy goes without.
    WritePage(record, source, withPages, TopReport().OwnsDataSets());
    // Writing leaves the position at the end, so it goes back to the start for the load.
    record.Seek(0);
    LoadFromStream(record);
    // Ties the loaded views to this page's own cells, by position.
    PrepareObjects();
}

}  // namespace qv
