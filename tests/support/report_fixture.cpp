/*
 * Builds small reports and turns their prepared pages back into strings that tests can compare.
 * Rows and tables go in through AddTextRow and AddTable; Prepared then runs the preparation, and
 * PageTexts loads each resulting page into a report of its own and reads it with RowTexts.
 */
#include "support/report_fixture.h"

#include "model/data/cust_data_builder.h"
#include "model/styles/style.h"
#include "platform/graphics/screen_units.h"
#include "platform/rounding.h"

namespace qv::test {

TQvReportLine& AddTextRow(TQvReport& page, const TText& texts, int height) {
    const std::vector<TText> parts = texts.Split('|');
    const int count = static_cast<int>(parts.size());
    TQvRowList rows;
    // The local list is gone on return, so the reference stays good only because AppendRows takes
    // the row over.
    TQvReportLine& row = *rows.emplace_back(std::make_unique<TQvReportLine>(&page));
    row.AddCellsOfClasses({}, page.MarginPx.Left, count, count * kCellWidth);
    row.SetHeight(height);
    for (int i = 0; i < count; ++i) {
        row.GetCell(i)->Memo.SetText(parts[i]);
        // For "Sum|=1+2" both cells get a memo, but only the first a value: text that starts with
        // "=" sets none.
        if (!parts[i].StartsWith('=')) {
            row.GetCell(i)->SetValueText(parts[i].Wide());
        }
    }
    page.AppendRows(rows);
    return row;
}

void AddTextRows(TQvReport& page, const std::vector<TText>& rows) {
    for (const TText& texts : rows) {
        AddTextRow(page, texts);
    }
}

void SetPrintableHeight(TQvReport& page, int pixels) {
    page.PaperSize = kPaperCodeUser;
    // PaperHeight covers the margins too, so 500 pixels between margins of 40 make 580 to convert.
    page.PaperHeight = RoundHalfUp(PixelsToTenthMMY(pixels + page.MarginPx.Top + page.MarginPx.Bottom));
    page.UpdatePixelSize();
}

TQvPage& AddSubPage(TQvReport& report, const TText& name) {
    TQvPage& page = report.AddPage(std::make_unique<TQvPage>());
    page.SetPageName(name);
    return page;
}

TMemoryTable& AddTable(TQvReport& report, const TText& name, const TText& fields, const TRecords& records) {
    TQvCustDataBuilder& builder = *report.CustomData;
    TMemoryTable& table = builder.CreateTable(name);
    // Fields are defined before the table opens and records appended after; First then puts the
    // cursor on the first record.
    for (const TText& field : fields.Split(',')) {
        builder.AddVariantField(name, field);
    }
    builder.OpenTable(name);
    for (const auto& record : records) {
        builder.AppendRecord(name, record);
    }
    table.First();
    report.BuildCustomData();
    return table;
}

TMemoryTable& AddNumbers(TQvReport& report, int count) {
    TRecords records;
    for (int n = 1; n <= count; ++n) {
        records.push_back({n});
    }
    return AddTable(report, "T", "N", records);
}

QStringList RowTexts(const TQvReport& page) {
    QStringList rows;
    for (const auto& row : page.Rows) {
        QStringList cells;
        for (const auto& cell : row->Cells) {
            cells.append(cell->OwnerCell() ? "^" : cell->GetValueText());
        }
        rows.append(cells.join('|'));
    }
    return rows;
}

QStringList PageTexts(const TQvReport& report) {
    QStringList pages;
    for (int i = 0; i < report.PreparedPageCount(); ++i) {
        pages.append(RowTexts(*LoadPage(report, i)).join(' '));
    }
    return pages;
}

QStringList Prepared(TQvReport& report) {
    report.Prepare();
    return PageTexts(report);
}

std::unique_ptr<TQvReport> LoadPage(const TQvReport& report, int index) {
    auto page = std::make_unique<TQvReport>();
    report.LoadPreparedPage(index, *page);
    return page;
}

}  // namespace qv::test
