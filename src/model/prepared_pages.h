// The output of a preparation. A TQvPreparedPage owns the record of one finished page, in memory
// or in a temporary file that goes with it, and that page's header and footer.
// TQVQvrRW reads and writes a report's prepared pages as a document (*.qvr).
#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "model/head_foot.h"
#include "platform/stream.h"

namespace qv {

class TQvReport;
class TTempPageFile;

/// For a page that was read from prepared output: its frozen values stay literal when calculated again.
void RecogniseFrozenValues(TQvReport& page);
/// For a page that is prepared output, never a template's: no field of its cells is filled in again.
void MarkFilledIn(TQvReport& page);

class TQvPreparedPage {
public:
    /// Saves the page into the store that the settings choose; raises when that fails.
    TQvPreparedPage(TQvReport& page, bool withPages);
    /// Keeps a page record in memory.
    explicit TQvPreparedPage(QByteArray record);
    TQvPreparedPage(TQvPreparedPage&&) noexcept;
    TQvPreparedPage& operator=(TQvPreparedPage&&) noexcept;
    ~TQvPreparedPage();

    /// Replaces the record; the old one stays when that fails.
    void Store(TQvReport& page, bool withPages);
    /// The way to load a prepared page: its frozen values stay literal when calculated again.
    void LoadInto(TQvReport& page) const;
    /// A copy of the record.
    QByteArray Bytes() const;

    TQvPgHeadFoot Header;
    TQvPgHeadFoot Footer;

private:
    QByteArray FRecord;
    std::unique_ptr<TTempPageFile> FFile;  // holds the record instead
};

using TQvPreparedPages = std::vector<TQvPreparedPage>;

class TQVQvrRW {
public:
    explicit TQVQvrRW(TQvReport& report) : FReport(report) {}

    /// Raises for a damaged document, and the report then keeps the pages it had.
    bool LoadFromStream(TStream& stream);
    /// False, with nothing written, when there are no prepared pages.
    bool SaveToStream(TStream& stream) const;
    // These answer false instead of raising. A failed save leaves an existing file as it was.
    bool LoadFromFile(const QString& fileName);
    bool SaveToFile(const QString& fileName) const;

private:
    TQvReport& FReport;
};

}  // namespace qv
