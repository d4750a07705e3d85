// Small templates and tables for the tests of preparation and printing, and prepared pages read back as text.
#pragma once

#include <vector>

#include <QStringList>

#include "model/report.h"
#include "platform/data/memory_table.h"

namespace qv::test {

inline constexpr int kRowHeight = 25;
inline constexpr int kCellWidth = 100;

/// Appends a row with a cell for each part of the text between "|".
TQvReportLine& AddTextRow(TQvReport& page, const TText& texts, int height = kRowHeight);
void AddTextRows(TQvReport& page, const std::vector<TText>& rows);
/// Makes the paper so high that this many pixels lie between its margins.
void SetPrintableHeight(TQvReport& page, int pixels);
TQvPage& AddSubPage(TQvReport& report, const TText& name);

/// Gives the page a style with these band rows, from the top.
template <class Style>
Style& SetStyle(TQvReport& page, const std::vector<int>& bandRows) {
    auto style = std::make_unique<Style>(page);
    for (std::size_t n = 0; n < bandRows.size(); ++n) {
        style->SetBandRow(static_cast<int>(n), bandRows[n]);
    }
    style->RebuildBands();
    Style& result = *style;
    page.Styler = std::move(style);
    return result;
}

using TRecords = std::vector<std::vector<TVariant>>;
/// A table of the report whose fields, separated by ",", hold any value.
TMemoryTable& AddTable(TQvReport& report, const TText& name, const TText& fields, const TRecords& records);
/// The table T with the field N, which counts from 1.
TMemoryTable& AddNumbers(TQvReport& report, int count);

/// The values of each row, joined by "|"; a covered cell reads "^".
QStringList RowTexts(const TQvReport& page);
/// Each prepared page as its rows joined by " ".
QStringList PageTexts(const TQvReport& report);
QStringList Prepared(TQvReport& report);
std::unique_ptr<TQvReport> LoadPage(const TQvReport& report, int index);

}  // namespace qv::test
