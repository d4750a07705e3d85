/*
 * Holds the settings of a list report, streams them, and lets the base class reach its bands and
 * two of its numbers by index. Assign takes the list settings only from another list style; from
 * any other kind it gets just what the base class copies. TListRun prepares the pages.
 */
#include "model/styles/style_list.h"

#include "model/report.h"
#include "model/styles/list_run.h"
#include "platform/record_io.h"

namespace qv {

// Each check admits the fields that its version added: a record of version 10 brings DtCount but
// leaves Cols and ColTitleCount as they were.
template <class Io, class Self>
void TQVStylerList::Fields(Io& io, Self& style) {
    PageBandFields(io, style);
    io.String(style.DataListDt);
    io.Boolean(style.AutoFillEmpty);
    if (io.Version() >= 3) {
        io.Boolean(style.DisableFootAtLast);
    }
    if (io.Version() >= 4) {
        io.Integer(style.DtCount);
    }
    if (io.Version() >= 15) {
        io.Integer(style.Cols);
    }
    if (io.Version() >= 16) {
        io.Integer(style.ColTitleCount);
    }
}

void TQVStylerList::LoadFromStream(TStream& stream) {
    TRecordReader reader(stream, Report.Version);
    Fields(reader, *this);
}

void TQVStylerList::SaveToStream(TStream& stream) const {
    TRecordWriter writer(stream);
    Fields(writer, *this);
}

void TQVStylerList::Assign(const TQvStyle& other) {
    TQvStyle::Assign(other);
    if (const auto* list = dynamic_cast<const TQVStylerList*>(&other)) {
        TListSettings::operator=(*list);
        RebuildBands();
    }
}

std::vector<TQvStyle::TBandField> TQVStylerList::BandFields() {
    return PageBands(*this);
}

// Index 5 reaches DtCount and 6 Cols; any other index is the base class's to resolve.
int* TQVStylerList::IndexedSetting(int n) {
    switch (n) {
        case kDtCountSetting: return &DtCount;
        case kColsSetting: return &Cols;
        default: return TQvStyle::IndexedSetting(n);
    }
}

void TQVStylerList::SetDataList(int n, const TText& text) {
    if (n == 0) {
        DataListDt = text;
    }
}

void TQVStylerList::Execute() {
    TListRun(*this).Run();
}

}  // namespace qv
