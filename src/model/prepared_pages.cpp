/*
 * Stores finished report pages and moves them to and from documents. A page is serialised into one
 * byte record, which is kept in memory or in a temporary file, and loading it back also marks its
 * cells as finished output. The document reader and writer wrap those records, with each page's
 * header and footer, behind a tag and a page count. The stream methods do the work and may raise;
 * the file methods call them and turn exceptions into false.
 */
#include "model/prepared_pages.h"

#include <QFileInfo>

#include "model/page_files.h"
#include "model/report.h"
#include "platform/files.h"
#include "platform/prompts.h"

namespace qv {
namespace {

constexpr std::uint16_t kDocumentTag = 0xF8F9;
// Its page records do not say where the next one begins.
constexpr std::uint16_t kOldDocumentTag = 0xF8F8;
constexpr int kMinPageRecordSize = 22;

TQvPreparedPage ReadPageRecord(TStream& stream, bool hasEndPosition) {
    const std::int64_t next = hasEndPosition ? stream.ReadEndPosition() : 0;
    TQvPreparedPage page(stream.ReadBytes(stream.ReadCount()));
    page.Header.LoadFromStream(stream);
    page.Footer.LoadFromStream(stream);
    if (hasEndPosition) {
        // An end that lies before the current position would send the reader back into bytes it
        // has already read. A later end is fine: the seek skips whatever follows the footer.
        if (next < stream.Position()) {
            throw EStreamError("报表文件格式不正确!");
        }
        stream.Seek(next);
    }
    return page;
}

void WritePageRecord(TStream& stream, const TQvPreparedPage& page) {
    const QByteArray record = page.Bytes();
    // The end is known only after the header and footer are written, so its place is reserved here
    // and filled in last.
    const std::int64_t next = stream.ReserveEndPosition();
    stream.WriteInteger(static_cast<std::int32_t>(record.size()));
    stream.WriteBytes(record);
    page.Header.SaveToStream(stream);
    page.Footer.SaveToStream(stream);
    stream.PatchEndPosition(next);
}

template <class Visit>
void VisitCells(TQvReport& page, Visit visit) {
    for (const auto& row : page.Rows) {
        for (const auto& cell : row->Cells) {
            visit(*cell);
        }
    }
    for (const auto& view : page.Objects) {
        // Objects may hold other kinds of view; only those that are cells are visited.
        if (auto* cell = dynamic_cast<TQvReportCell*>(view.get())) {
            visit(*cell);
        }
    }
}

}  // namespace

void RecogniseFrozenValues(TQvReport& page) {
    VisitCells(page, [](TQvReportCell& cell) { cell.RecogniseFrozenValue(); });
}

void MarkFilledIn(TQvReport& page) {
    VisitCells(page, [](TQvReportCell& cell) { cell.MarkFilledIn(); });
}

TQvPreparedPage::TQvPreparedPage(TQvReport& page, bool withPages) {
    Store(page, withPages);
}

TQvPreparedPage::TQvPreparedPage(QByteArray record) : FRecord(std::move(record)) {}

TQvPreparedPage::TQvPreparedPage(TQvPreparedPage&&) noexcept = default;
TQvPreparedPage& TQvPreparedPage::operator=(TQvPreparedPage&&) noexcept = default;
TQvPreparedPage::~TQvPreparedPage() = default;

void TQvPreparedPage::Store(TQvReport& page, bool withPages) {
    // The pages of a report are much alike, so the last one's size spares growing the record step by step.
    static std::int64_t lastSize = 0;
    TMemoryStream record;
    // An eighth is added to the last size: after a record of 8000 bytes, 9000 are reserved. The
    // first call reserves nothing.
    record.Reserve(lastSize + lastSize / 8);
    page.WriteToStream(record, withPages);
    lastSize = record.Size();
    // The new file is complete before it replaces the old one, so a failed write leaves the former
    // record in place. Afterwards either FFile or FRecord holds the record, and Bytes relies on
    // FFile being null in the second case.
    FFile =
        SysWords().StoresPagesInFiles() ? std::make_unique<TTempPageFile>(HostPageFolder(), record.View()) : nullptr;
    FRecord = FFile ? QByteArray() : record.TakeBytes();
}

void TQvPreparedPage::LoadInto(TQvReport& page) const {
    TMemoryStream record(Bytes());
    // Measured again on this page, which has no bands, a merged text would grow past the room that they left it.
    page.KeepsMergeHeights = true;
    page.LoadFromStream(record);
    RecogniseFrozenValues(page);
    MarkFilledIn(page);
}

QByteArray TQvPreparedPage::Bytes() const {
    return FFile ? FFile->Read() : FRecord;
}

bool TQVQvrRW::LoadFromStream(TStream& stream) {
    const std::uint16_t tag = stream.ReadWord();
    if (tag != kDocumentTag && tag != kOldDocumentTag) {
        throw EStreamError("报表文件格式不正确!");
    }
    const int count = stream.ReadCount(kMinPageRecordSize);
    if (count == 0) {
        throw EStreamError("报表页数为0");
    }
    // Pages are gathered in a local list, so a record that fails halfway raises before the
    // report's own pages are touched.
    TQvPreparedPages pages;
    while (std::ssize(pages) < count) {
        pages.push_back(ReadPageRecord(stream, tag == kDocumentTag));
    }
    FReport.ClearPrepared();
    FReport.PreparedPages = std::move(pages);
    return true;
}

bool TQVQvrRW::SaveToStream(TStream& stream) const {
    if (FReport.PreparedPages.empty()) {
        return false;
    }
    // Comes before the loop, which writes the stored records: an edit collected later would be
    // absent from the document.
    FReport.CollectPreviewEdits();
    stream.WriteWord(kDocumentTag);
    stream.WriteInteger(FReport.PreparedPageCount());
    for (const TQvPreparedPage& page : FReport.PreparedPages) {
        WritePageRecord(stream, page);
    }
    return true;
}

bool TQVQvrRW::LoadFromFile(const QString& fileName) {
    if (!FileExists(fileName)) {
        ShowWarning("文件不存在");
        return false;
    }
    try {
        TMemoryStream stream(ReadFile(fileName));
        return LoadFromStream(stream);
    } catch (const std::exception&) {
        return false;
    }
}

bool TQVQvrRW::SaveToFile(const QString& fileName) const {
    try {
        MakeFolder(QFileInfo(fileName).absolutePath());
        TSafeFileStream stream(fileName);
        // Both ways out before Commit, a report without pages and an exception, leave the target
        // file unreplaced.
        if (!SaveToStream(stream)) {
            return false;
        }
        stream.Commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace qv
