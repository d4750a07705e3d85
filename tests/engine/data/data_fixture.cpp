/*
 * Builds the shop database with the sqlite3 tool and a report that reaches it, and offers the
 * round trips that the tests share. The file is filled before the connection object is given its
 * path. Results can be read through the report's data sets, from its printed pages or from the
 * database's own tool, so that one way can be checked against another.
 */
#include "engine/data/data_fixture.h"

#include "engine/data/registration.h"
#include "model/registration.h"
#include "platform/stream.h"
#include "support/report_fixture.h"

namespace qv::test {

const char* const kShopSql = R"(
    CREATE TABLE orders (id INTEGER PRIMARY KEY, customer VARCHAR(20), day DATE);
    CREATE TABLE items (line INTEGER PRIMARY KEY, id INTEGER, amount NUMERIC(10, 2));
    CREATE INDEX by_order ON items (id, line);
    INSERT INTO orders VALUES (1, '临江', '2025-03-01'), (2, '云栖', '2025-03-05'), (3, '临江', '2025-03-09');
    INSERT INTO items VALUES (1, 3, 7), (2, 1, 10.5), (3, 2, 4.25), (4, 1, 20), (5, 3, 0.5), (6, 3, NULL);
)";

TDataFixture::TDataFixture() {
    // The classes are registered before the first object is created, since loading a report has to
    // recreate objects from their stored kinds.
    RegisterModel();
    RegisterDataObjects();
    AskSqlite(kShopSql);
    TQvReport& page = Report.AddPage(std::make_unique<TQvPage>());
    page.PageType = TQvPageType::ptDialog;
    page.DialogWidth = page.DialogHeight = 200;
    Add<TQvADODatabase>("Db", {{"ConnectionString", TText("Data Source=" + File)}});
}

TQvADOQuery& TDataFixture::AddQuery(const TText& name, const TText& sql) {
    return Add<TQvADOQuery>(name, {{"Database", "Db"}, {"SQL", sql}});
}

TQvADOTable& TDataFixture::AddTable(const TText& name, const TText& table) {
    return Add<TQvADOTable>(name, {{"Database", "Db"}, {"TableName", table}});
}

QByteArray TDataFixture::Saved() {
    TMemoryStream stream;
    Report.WriteToStream(stream, true);
    // Writing leaves the position at the end, and reading from there would give nothing.
    stream.Seek(0);
    return stream.ReadToEnd();
}

void TDataFixture::SaveAndLoad() {
    // The report is source and target at once. Callers look their objects up by name again
    // afterwards instead of using references from before.
    Report.AssignReport(Report, true);
}

QStringList TDataFixture::PrintedRows() {
    Report.Prepare();
    QStringList rows;
    for (int i = 0; i < Report.PreparedPageCount(); ++i) {
        rows << RowTexts(*LoadPage(Report, i));
    }
    return rows;
}

TText TDataFixture::Column(const TText& objectName, const TText& field) const {
    TDataSet& dataSet = *Get(objectName).DataSet();
    dataSet.Open();
    TStringList values;
    // The data set may already have been open and standing on a later record, so the walk starts
    // from the first. It ends on the last record, which matters to data sets that follow this one
    // as their master.
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        values.Add(dataSet.FieldByName(field).AsString());
    }
    return values.Join(",");
}

QStringList TDataFixture::AskSqlite(const QString& sql) const {
    return QString::fromUtf8(RunTool("sqlite3", {File, sql})).split('\n', Qt::SkipEmptyParts);
}

}  // namespace qv::test
