/*
 * Holds the settings of a master-detail report: seven band rows, two data set names and two key
 * names. They are streamed by one field list, copied as a block by Assign and offered to the base
 * class as bands. TMasterDetailRun prepares the pages.
 */
#include "model/styles/style_master_detail.h"

#include "model/report.h"
#include "model/styles/master_detail_run.h"
#include "platform/record_io.h"

namespace qv {

// The only kind whose record has no flags word.
template <class Io, class Self>
void TQVStylerMD::Fields(Io& io, Self& style) {
    // No field depends on the version, so a field put in without a check would shift what is read
    // from existing records.
    io.Integer(style.ReportHeadRow);
    io.Integer(style.PageHeadRow);
    io.Integer(style.MasterRow);
    io.Integer(style.DetailRow);
    io.Integer(style.DetailFootRow);
    io.Integer(style.PageFootRow);
    io.Integer(style.ReportFootRow);
    io.String(style.DataListMaster);
    io.String(style.DataListDt);
    io.String(style.MasterKey);
    io.String(style.DetailKey);
}

void TQVStylerMD::LoadFromStream(TStream& stream) {
    TRecordReader reader(stream, Report.Version);
    Fields(reader, *this);
}

void TQVStylerMD::SaveToStream(TStream& stream) const {
    TRecordWriter writer(stream);
    Fields(writer, *this);
}

void TQVStylerMD::Assign(const TQvStyle& other) {
    TQvStyle::Assign(other);
    if (const auto* masterDetail = dynamic_cast<const TQVStylerMD*>(&other)) {
        TMasterDetailSettings::operator=(*masterDetail);
        // Has to follow the copy, since the bands are built from the row fields that it has just
        // replaced.
        RebuildBands();
    }
}

std::vector<TQvStyle::TBandField> TQVStylerMD::BandFields() {
    // The detail rows go by kDetailItemBand here, not by the kDetailBand of the grouped report.
    return {{kReportHeadBand, &ReportHeadRow}, {kPageHeadBand, &PageHeadRow},     {kMasterBand, &MasterRow},
            {kDetailItemBand, &DetailRow},     {kDetailFootBand, &DetailFootRow}, {kPageFootBand, &PageFootRow},
            {kReportFootBand, &ReportFootRow}};
}

void TQVStylerMD::SetText(int n, const TText& text) {
    SetNthText({&DataListMaster, &DataListDt, &MasterKey, &DetailKey}, n, text);
}

void TQVStylerMD::Execute() {
    TMasterDetailRun(*this).Run();
}

}  // namespace qv
