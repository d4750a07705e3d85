// qvyardstick RECORDS OUT.pdf draws the benchmark's ledger with a plain QPainter loop into a QPdfWriter.
#include <cstdlib>

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include "ledger_record.h"

namespace bench {
namespace {

constexpr int kMargin = 57;
// With the titles, the page sum and the grand total, a full last page has 42 rows. They end at 57
// + 42 * 24 = 1,065, within the 1,123 units of an A4 page at 96 dpi.
constexpr int kRecordsPerPage = 39;
constexpr int kFirstNumberColumn = 3;

using TRow = std::array<QString, kColumnWidths.size()>;

QString Money(double value) {
    static const QLocale kGrouping(QLocale::English);
    return kGrouping.toString(value, 'f', 2);
}

// The cell starts with no width, so the first translate moves nothing and each later one steps
// over the column before: left edges fall at 57, 127, 317, 477, 547 and 637.
void DrawRow(QPainter& painter, int row, const TRow& texts) {
    QRect cell(kMargin, kMargin + row * kRowHeight, 0, kRowHeight);
    for (std::size_t column = 0; column < texts.size(); ++column) {
        cell.translate(cell.width(), 0);
        cell.setWidth(kColumnWidths[column]);
        painter.drawRect(cell);
        const Qt::Alignment side = column >= kFirstNumberColumn ? Qt::AlignRight : Qt::AlignLeft;
        painter.drawText(cell.adjusted(6, 0, -6, 0), side | Qt::AlignVCenter, texts[column]);
    }
}

void DrawLedger(int records, const QString& path) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Without page margins the origin is the paper's corner, and kMargin alone sets the ledger in.
    writer.setPageMargins({});
    writer.setResolution(96);
    QPainter painter(&writer);
    painter.setFont(QFont("AR PL UMing CN", 10));

    TRow titles;
    std::ranges::copy(kColumnTitles, titles.begin());
    double total = 0;
    // The inner loop advances index, one page at a time. 20,000 records fill 512 pages and leave
    // 32 records for the last.
    for (int index = 0; index < records;) {
        int row = 0;
        double pageSum = 0;
        DrawRow(painter, row++, titles);
        for (; row <= kRecordsPerPage && index < records; ++index) {
            const TLedgerRecord record(index);
            DrawRow(painter, row++,
                    {QString::number(record.Number), record.Customer, record.Product, QString::number(record.Quantity),
                     Money(record.Price), Money(record.Amount())});
            pageSum += record.Amount();
        }
        total += pageSum;
        DrawRow(painter, row++, {"", "本页小计", "", "", "", Money(pageSum)});
        // A new page starts only when records remain, so no blank page follows the total.
        if (index < records) {
            writer.newPage();
        } else {
            DrawRow(painter, row, {"", "合计", "", "", "", Money(total)});
        }
    }
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    // Must precede the application object, which picks its platform when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        return EXIT_FAILURE;
    }
    bench::DrawLedger(arguments[1].toInt(), arguments[2]);
    return EXIT_SUCCESS;
}
