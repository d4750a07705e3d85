// The examples of reading other cells in the reference for template authors, prepared as they stand there.
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "model/styles/style_list.h"
#include "support/report_fixture.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

/// One cell of an example: its text, and what it shows on each page.
struct TExampleCell {
    QString Text;
    QStringList Shown;
};

/// A row of an example's table: its first column, then its cells.
struct TExampleRow {
    QString Label;
    std::vector<TExampleCell> Cells;
};

/// The tables of the page's section on other cells, without their heads.
std::vector<std::vector<TExampleRow>> ExampleTables() {
    QFile file(SourcePath("docs/templates.md"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    const qsizetype start = page.indexOf("## Referencing other cells");
    const QString section = page.mid(start, page.indexOf("\n## ", start + 1) - start);
    static const QRegularExpression cellPattern(R"(^`([^`]*)`(?:\s*→\s*(.*))?$)");
    std::vector<std::vector<TExampleRow>> tables(1);
    for (const QString& line : section.split('\n')) {
        if (!line.startsWith('|')) {
            if (!tables.back().empty()) {
                tables.emplace_back();
            }
            continue;
        }
        QStringList columns = line.split('|');
        columns = columns.mid(1, columns.size() - 2);
        if (columns.first().trimmed().isEmpty() || columns.first().trimmed() == "band" ||
            columns.first().startsWith("---")) {
            continue;
        }
        TExampleRow& row = tables.back().emplace_back(TExampleRow{columns.takeFirst().trimmed(), {}});
        for (const QString& column : columns) {
            const QRegularExpressionMatch match = cellPattern.match(column.trimmed());
            row.Cells.push_back(match.hasMatch() ? TExampleCell{match.captured(1), match.captured(2).split(", ")}
                                                 : TExampleCell{});
        }
    }
    if (tables.back().empty()) {
        tables.pop_back();
    }
    return tables;
}

TText CellTexts(const TExampleRow& row) {
    QStringList texts;
    for (const TExampleCell& cell : row.Cells) {
        texts.append(cell.Text);
    }
    return TText(texts.join('|'));
}

/// The rows of a page above `records` are those of the example's rows; the others are counted from the bottom.
void ExpectShown(TQvReport& report, const std::vector<TExampleRow>& rows, int records) {
    report.Prepare();
    for (int page = 0; page < report.PreparedPageCount(); ++page) {
        const auto prepared = LoadPage(report, page);
        const int size = static_cast<int>(rows.size());
        for (int n = 0; n < size; ++n) {
            const int index = n < records ? n : prepared->RowCount() - size + n;
            for (std::size_t column = 0; column < rows[n].Cells.size(); ++column) {
                const QStringList& shown = rows[n].Cells[column].Shown;
                if (shown.join("").isEmpty()) {
                    continue;
                }
                ASSERT_LT(page, shown.size()) << rows[n].Label.toStdString();
                EXPECT_EQ(prepared->GetCell(index, static_cast<int>(column))->GetDisplayText(), shown[page])
                    << rows[n].Label.toStdString() << " " << rows[n].Cells[column].Text.toStdString();
            }
        }
    }
}

TEST(CellReferenceDocs, ExamplesShowWhatTheySay) {
    const std::vector<std::vector<TExampleRow>> tables = ExampleTables();
    ASSERT_EQ(tables.size(), 2);

    TQvReport table;
    for (const TExampleRow& row : tables[0]) {
        AddTextRow(table, CellTexts(row));
    }
    ExpectShown(table, tables[0], table.RowCount());
    EXPECT_EQ(table.PreparedPageCount(), 1);

    // The examples' data of the page, as far as the examples read it.
    TQvReport list;
    std::vector<int> bands(5, -1);
    const QStringList bandNames = {"report head", "page head", "detail", "page foot", "report foot"};
    for (const TExampleRow& row : tables[1]) {
        bands[bandNames.indexOf(row.Label)] = list.RowCount();
        AddTextRow(list, CellTexts(row));
    }
    AddTable(list, "销售", "客户,金额",
             {{"远汀科技", 1206},
              {"青岚商贸", 264},
              {"临江百货", 250},
              {"云栖茶行", 1200},
              {"北辰超市", 270},
              {"海棠食品", 308},
              {"松风商行", 900},
              {"甲,乙公司", 100}});
    auto& style = SetStyle<TQVStylerList>(list, bands);
    style.DataListDt = "销售";
    style.DtCount = 4;
    ExpectShown(list, tables[1], bands[2]);
    EXPECT_EQ(list.PreparedPageCount(), 2);
}

}  // namespace
}  // namespace qv::test
