/*
 * Holds the settings of a grouped report and moves them between the stream, another style and the
 * band list. Loading and saving share one field list, and Assign copies the settings as a block
 * before the bands are rebuilt from them. Preparing the pages is left to TGroupRun.
 */
#include "model/styles/style_group.h"

#include "model/report.h"
#include "model/styles/group_run.h"
#include "platform/record_io.h"

namespace qv {

// The order of the calls is the record layout. Later fields stand at the end behind version
// checks: a record of version 10 brings GroupStartNewPage but leaves Options as it was.
template <class Io, class Self>
void TQVStyleGroup::Fields(Io& io, Self& style) {
    FlagsField(io, style);
    io.Integer(style.ReportHeadRow);
    io.Integer(style.PageHeadRow);
    io.Integer(style.GroupHeadRow);
    io.Integer(style.DetailRow);
    io.Integer(style.GroupFootRow);
    io.Integer(style.PageFootRow);
    io.Integer(style.ReportFootRow);
    io.String(style.DataListDt);
    io.Boolean(style.GroupByExpr);
    io.String(style.GroupField);
    io.String(style.GroupExpr);
    io.Boolean(style.GroupHeadOnNewPage);
    if (io.Version() >= 6) {
        io.Boolean(style.GroupStartNewPage);
    }
    if (io.Version() >= 17) {
        io.Byte(style.Options);
    }
}

void TQVStyleGroup::LoadFromStream(TStream& stream) {
    TRecordReader reader(stream, Report.Version);
    Fields(reader, *this);
}

void TQVStyleGroup::SaveToStream(TStream& stream) const {
    TRecordWriter writer(stream);
    Fields(writer, *this);
}

void TQVStyleGroup::Assign(const TQvStyle& other) {
    TQvStyle::Assign(other);
    if (const auto* group = dynamic_cast<const TQVStyleGroup*>(&other)) {
        TGroupSettings::operator=(*group);
        RebuildBands();
    }
}

std::vector<TQvStyle::TBandField> TQVStyleGroup::BandFields() {
    return {{kReportHeadBand, &ReportHeadRow}, {kPageHeadBand, &PageHeadRow},   {kGroupHeadBand, &GroupHeadRow},
            {kDetailBand, &DetailRow},         {kGroupFootBand, &GroupFootRow}, {kPageFootBand, &PageFootRow},
            {kReportFootBand, &ReportFootRow}};
}

void TQVStyleGroup::SetText(int n, const TText& text) {
    SetNthText({&DataListDt, &GroupField, &GroupExpr}, n, text);
}

// A field is qualified by the display name of its data set: "Orders" and "City" give
// "Orders.City".
TText TQVStyleGroup::GetGroupExpr() const {
    return GroupByExpr ? GroupExpr : DataListDt + '.' + GroupField;
}

void TQVStyleGroup::Execute() {
    TGroupRun(*this).Run();
}

}  // namespace qv
