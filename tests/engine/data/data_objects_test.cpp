#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QLibrary>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/data/data_fixture.h"
#include "engine/data/lookup_control.h"
#include "model/data/variants.h"
#include "model/dialog/edit_controls.h"
#include "model/property_table.h"
#include "model/styles/style_list.h"
#include "model/styles/style_master_detail.h"
#include "platform/files.h"
#include "platform/scope_guard.h"
#include "platform/settings.h"
#include "support/report_fixture.h"

namespace qv::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A server of its own on a Unix socket, whose user "clerk" has the password "s3cret".
class TPostgresCluster {
public:
    TPostgresCluster() {
        // When the tests run as root, the server tools run as another user, who must be able to
        // enter and write this folder.
        QFile::setPermissions(FFolder.Path(), QFile::Permissions(0x7777));
        WriteFile(FFolder.File("password"), "s3cret");
        // The steps depend on each other: initdb reads the password file just written, pg_ctl
        // needs the data folder, and its -w waits until the server answers, so that psql can fill
        // the tables.
        Run("initdb", {"-D", FFolder.File("data"), "-U", "clerk", "-A", "password", "--pwfile",
                       FFolder.File("password"), "-E", "UTF8", "--no-locale", "--no-sync"});
        // With no listen address the server takes no network connections, only those on the socket
        // in this folder. Clusters of parallel runs thus need no free port.
        Run("pg_ctl", {"-D", FFolder.File("data"), "-l", FFolder.File("log"), "-w", "-o",
                       "-c listen_addresses= -c fsync=off -k " + FFolder.Path(), "start"});
        Run("psql", {"-d", "user=clerk password=s3cret dbname=postgres host=" + FFolder.Path(), "-c", kShopSql});
    }
    // Runs before the folder member is destroyed, so the server is down by the time its files go.
    // The immediate mode does not wait for clients that are still connected.
    ~TPostgresCluster() { Run("pg_ctl", {"-D", FFolder.File("data"), "-m", "immediate", "stop"}); }

    TText ConnectionString(const QString& password) const {
        return TText("Provider=PostgreSQL;Database=postgres;User ID=clerk;Server=" + FFolder.Path() +
                     ";Password=" + password);
    }

private:
    static void Run(const QString& tool, const QStringList& arguments) {
        const QDir versions("/usr/lib/postgresql");
        // Takes the last installed version by name. The tools lie in a folder of their own for
        // each version and need not be on the search path.
        const QString program = versions.filePath(versions.entryList().value(versions.count() - 1) + "/bin/" + tool);
        if (geteuid() == 0) {  // the server refuses to run as root
            RunTool("runuser", QStringList{"-u", "postgres", "--", program} + arguments);
        } else {
            RunTool(program, arguments);
        }
    }

    TTempFolder FFolder;
};

class DataObjects : public TDataFixture {
protected:
    /// The orders since a date with their items. The detail is stored before its master.
    void BuildOrderReport() {
        // The parameter id is never assigned here; it is filled from the field of the same name in
        // the master's current record.
        AddQuery("Items", "select * from items where id = :id and amount is not null order by line");
        AddQuery("Orders", "select * from orders where day >= :since and customer <> :other order by id");
        Get("Items").SetMasterName("Orders");
        Get<TQvADOQuery>("Orders").AssignParam("since", TFieldType::ftDate, "StrToDate('2025-03-01')");
        // The inner quotes belong to the expression, which gives a text. Together with the date,
        // which includes the first of March, this leaves the orders 1 and 3.
        Get<TQvADOQuery>("Orders").AssignParam("other", TFieldType::ftString, "'云栖'");
        AddTextRows(Report, {"=Orders.customer|=Orders.day", "=Items.amount", "=sum(Items, Items.amount)"});
        // 0, 1 and 2 are the rows just added: the order, its items and their sum.
        auto& style = SetStyle<TQVStylerMD>(Report, {kNoBandRow, kNoBandRow, 0, 1, 2});
        style.DataListMaster = "Orders";
        style.DataListDt = "Items";
        // The detail comes first in the stored report, so its link to the master can be resolved
        // only after all objects are loaded.
        SaveAndLoad();
    }
    void ListRows(const TText& dataSet, const TText& row) {
        AddTextRow(Report, row);
        SetStyle<TQVStylerList>(Report, {kNoBandRow, kNoBandRow, 0}).DataListDt = dataSet;
    }
    void Connect(const TText& text) { Get<TQvADODatabase>("Db").SetConnectionString(text); }
    std::string PrepareError() {
        return ErrorOf([&] { Report.Prepare(); }).toStdString();
    }
    TText Choices(const TText& name, const TText& property) {
        const TQvView& object = Get<TQvView>(name);
        return object.FindProperty(property)->EnumItems(object).Names.Join(",");
    }
    /// A detail table on its index, under the first order.
    void ExpectLinkedTablesWork() {
        AddTable("Master", "orders").SetActive(true);
        TQvADOTable& detail = AddTable("Detail", "items");
        // A database may list further indexes, such as that of a primary key, so only the presence
        // of this one is checked.
        EXPECT_THAT(Choices("Detail", "IndexName").Utf8(), HasSubstr("by_order"));
        EXPECT_EQ(Choices("Detail", "TableName"), "items,orders");
        detail.SetPropValue("IndexName", "by_order");
        detail.SetMasterName("Master");
        detail.Table().SetMasterFields("id");
        SaveAndLoad();
        EXPECT_EQ(Column("Detail", "line"), "2,4");
        Get("Master").DoMethod("LAST", {}, {}, {});
        EXPECT_EQ(Column("Detail", "line"), "1,5,6");
    }

    /// Parameters of the exact decimal types, given texts as a dialog's edit box gives them: what the database
    /// received, and the row whose amount equals it.
    void ExpectDecimalsKeepTheirDigits(TQvQueryObject& query) {
        const TRunModeGuard running(true);
        const auto run = [&](const TText& sql) {
            query.Query().SetSql(TStringList::FromText(sql));
            query.Query().ExecSQL();
        };
        run("CREATE TABLE big (id INTEGER, amount NUMERIC(24, 4))");
        // The numbers are chosen to break on the way through a double: 9007199254740993 is 2 to
        // the 53rd plus 1 and would turn into ...992.
        run("INSERT INTO big VALUES (1, 99999999999999.99), (2, 9007199254740993), (3, 12345678901234.5678), "
            "(4, 0.1), (5, -123456789012345678.9), (6, 100)");
        // The parameter is used twice: v shows what the database received, and n finds the row
        // with an equal amount. A value that was rounded on its way would miss its row.
        query.Query().SetSql(TStringList::FromText("SELECT :p AS v, (SELECT max(id) FROM big WHERE amount = :p) AS n"));
        const struct {
            TFieldType Type;
            TText Typed;
            TText Received;
            TText Row;
        } cases[] = {
            {TFieldType::ftBCD, " 99999999999999.99 ", "99999999999999.99", "1"},
            {TFieldType::ftBCD, "9007199254740993", "9007199254740993", "2"},
            {TFieldType::ftCurrency, "+12345678901234.5678", "12345678901234.5678", "3"},
            {TFieldType::ftCurrency, "0.1", "0.1", "4"},
            {TFieldType::ftBCD, "-123456789012345678.9", "-123456789012345678.9", "5"},
            {TFieldType::ftBCD, "100", "100", "6"},
        };
        for (const auto& each : cases) {
            // The quotes make the expression a text, as an edit box would supply it. Blanks around
            // the number and a leading plus must be dropped on the way, as the first and third
            // cases show.
            query.AssignParam("p", each.Type, "'" + each.Typed + "'");
            // Column opens the query but does not reopen one that is open, so without this it
            // would still show the result for the previous value.
            query.DataSet()->Close();
            EXPECT_EQ(Column(query.Name, "v") + " " + Column(query.Name, "n"), each.Received + " " + each.Row)
                << each.Typed;
        }
        // A comma is not taken as a decimal separator; the text is rejected instead of being read
        // as 12 or 125.
        query.AssignParam("p", TFieldType::ftBCD, "'12,5'");
        query.DataSet()->Close();
        EXPECT_THROW(query.SetActive(true), EConvertError);
    }

    QStringList OrderRows() const {
        // k puts each order's heading before its items and its sum last, and n keeps the items in
        // line order. Order 2 is left out, as by the report's parameters. For order 1 this gives
        // the heading, 10.5, 20 and 30.5; the item without an amount is not listed and adds
        // nothing to the sum of order 3.
        return AskSqlite(
            "select t from (select id, 0 k, 0 n, customer || '|' || day t from orders union all "
            "select id, 1, line, amount from items where amount is not null union all "
            "select id, 2, 0, sum(amount) from items group by id) where id <> 2 order by id, k, n");
    }
};

TEST_F(DataObjects, AMasterDetailReportPrintsWhatTheDatabaseHolds) {
    BuildOrderReport();
    EXPECT_EQ(PrintedRows(), OrderRows());
    ExpectLinkedTablesWork();
}

TEST_F(DataObjects, TheSameReportComesThroughOdbc) {
    // This library loses its cache of settings each time it is unloaded, which the leak checker would report.
    QLibrary("odbcinst", 2).load();
    BuildOrderReport();
    // Only the connection changes, the report built on SQLite stays as it is.
    Connect(TText("Driver={SQLite3};Database=" + File));
    EXPECT_EQ(PrintedRows(), OrderRows());
    AddTable("T", "orders");
    EXPECT_EQ(Column("T", "customer"), "临江,云栖,临江");
    ExpectDecimalsKeepTheirDigits(AddQuery("Decimals", ""));

    WriteFile(Folder.File("odbc.ini"), ("[Shop]\nDriver=SQLite3\nDatabase=" + File + "\n").toUtf8());
    // Points the driver manager to the file just written, in which Shop is a source name. The
    // variable belongs to the whole process, so it is removed again even if a check throws.
    qputenv("ODBCINI", Folder.File("odbc.ini").toUtf8());
    const TScopeExit restore([] { qunsetenv("ODBCINI"); });
    Connect("Provider=MSDASQL.1;Data Source=Shop;User ID=clerk");
    EXPECT_EQ(PrintedRows(), OrderRows());
}

TEST_F(DataObjects, TheSameReportComesFromPostgres) {
    const TPostgresCluster server;
    BuildOrderReport();
    // The server's own reason must reach the user, but the password that was tried must not appear
    // in the message.
    Connect(server.ConnectionString("wr0ng"));
    EXPECT_THAT(PrepareError(), testing::AllOf(HasSubstr("password authentication failed"), Not(HasSubstr("wr0ng"))));
    Connect(server.ConnectionString("s3cret"));
    EXPECT_EQ(PrintedRows(), OrderRows());
    ExpectLinkedTablesWork();

    ExpectDecimalsKeepTheirDigits(AddQuery("Decimals", ""));

    Connect(server.ConnectionString(""));
    // The password now comes from the login dialog alone. It opens the connection but must not
    // find its way into the saved report.
    Get<TQvADODatabase>("Db").LoginPrompt = true;
    User.Dialogs.push_back([](QDialog& form) {
        form.findChild<QLineEdit*>("PasswordE")->setText("s3cret");
        form.accept();
    });
    // Master was added by the check of linked tables above; opening it brings up the login dialog.
    EXPECT_EQ(Column("Master", "id"), "1,2,3");
    EXPECT_FALSE(Saved().contains("s3cret"));
}

TEST_F(DataObjects, DialogInputReachesTheParametersAndNeverTheSql) {
    Add<TQvDateEditControl>("Since");
    Add<TQvDBLookupControl>("Who", {{"KeyField", "customer"}, {"ListField", "id;customer"}});
    AddTable("Customers", "orders");
    Get<TQvView>("Who").SetPropValue("ListSource", "Customers");
    TQvADOQuery& query = AddQuery("Q", "select id from orders where day >= :since and customer = :who");
    // The expressions name the dialog's controls, so the parameters get what the user has entered
    // by the time the query opens.
    query.AssignParam("since", TFieldType::ftDate, "Since.Date");
    query.AssignParam("who", TFieldType::ftString, "Who.Text");
    ListRows("Q", "=Q.id");
    const auto rowsFor = [&](int day, const std::function<void(TQvControl&)>& choose) {
        // The handler runs inside PrintedRows below, so capturing the arguments by reference is
        // enough.
        User.Dialogs.push_back([&](QDialog& form) {
            form.findChild<QDateEdit*>()->setDate({2025, 3, day});
            choose(Get<TQvControl>("Who"));
            form.accept();
        });
        return PrintedRows().join(',');
    };
    const auto pickFirst = [](TQvControl& box) { QTest::keyClick(box.Control(), Qt::Key_Down); };
    // The first entry is the customer of the orders 1 and 3. Starting from the second of March,
    // only order 3 remains.
    EXPECT_EQ(rowsFor(1, pickFirst), "1,3");
    EXPECT_EQ(rowsFor(2, pickFirst), "3");
    EXPECT_EQ(rowsFor(1, [](TQvControl& box) { box.SetPropValue("Text", "云栖"); }), "2");
    // The text is bound as a value and compared with the customers as a whole. It matches none of
    // them, whereas as part of the SQL it would match every row.
    EXPECT_EQ(rowsFor(1, [](TQvControl& box) { box.SetPropValue("Text", "' OR 1=1 --"); }), "");

    const QByteArray before = Saved();
    // No answer is queued for the dialog this time. Cancelling prints nothing and must leave the
    // report exactly as it was.
    EXPECT_EQ(PrintedRows(), QStringList());  // cancelled
    EXPECT_EQ(Saved(), before);
}

TEST_F(DataObjects, DecimalParametersReachTheDatabaseWithEveryDigit) {
    ExpectDecimalsKeepTheirDigits(AddQuery("Decimals", ""));
}

TEST_F(DataObjects, DecimalParametersOfTheOtherFamilyKeepEveryDigit) {
    // This family gives the file in Params and is found by the query through DatabaseName, not
    // through the object's name.
    Add<TQvBDEDatabase>("B", {{"DatabaseName", "Own"}, {"DriverName", "SQLite"}, {"Params", TText("PATH=" + File)}});
    ExpectDecimalsKeepTheirDigits(Add<TQvBDEQuery>("Decimals", {{"DatabaseName", "Own"}}));
}

TEST_F(DataObjects, NoValueBindsAsNullAndAnEmptyTextStaysText) {
    const TRunModeGuard running(true);
    TQvADOQuery& query =
        AddQuery("P", "select (:n is null) || (:f is null) || (:d is null) || (:s is null) || typeof(:s) s");
    query.AssignParam("n", TFieldType::ftInteger, "''");
    query.AssignParam("f", TFieldType::ftFloat, "' '");
    query.AssignParam("d", TFieldType::ftDate, "''");
    query.AssignParam("s", TFieldType::ftString, "''");
    EXPECT_EQ(Column("P", "s"), "1110text");

    // The first record of the master has a null id, which must reach the detail's parameter as
    // null.
    AddQuery("M", "select null as id union all select 1");
    AddQuery("D", "select :id is null as n");
    Get("D").SetMasterName("M");
    Get("M").DataSet()->Open();
    EXPECT_EQ(Column("D", "n"), "1");
}

TEST_F(DataObjects, FailuresCarryTheirCause) {
    AddQuery("Q", "select nothing_here from orders");
    ListRows("Q", "=Q.id");
    EXPECT_THAT(PrepareError(), HasSubstr("数据库错误:no such column: nothing_here"));
    Connect("Provider=Other;Password=hush");
    EXPECT_THAT(PrepareError(), HasSubstr("未知的数据库驱动'Other'"));
    // SQLite would by default create a missing file and then complain about a missing table. The
    // path is reported instead, and no file may appear.
    Connect(TText("Data Source=" + Folder.File("typo.db")));
    EXPECT_THAT(PrepareError(), HasSubstr("typo.db'不存在"));
    EXPECT_FALSE(FileExists(Folder.File("typo.db")));
}

TEST_F(DataObjects, ParametersHaveStandInsWhileDesigningAndAFailingOneIsMarked) {
    TQvADOQuery& query = AddQuery("Q", "select :day d, :n n, :N again");
    query.AssignParam("day", TFieldType::ftDate, "1 +* (");
    query.AssignParam("n", TFieldType::ftInteger, "7");
    // While designing, the broken expression is not evaluated and even the valid 7 is not used:
    // the date stands in as 2000-01-01 and the number as 0. :n and :N are one parameter.
    EXPECT_EQ(Column("Q", "d") + " " + Column("Q", "again"), "2000-01-01 0");

    // Another report is made current, to show that a failing parameter leaves the current report
    // as it was. The broken expression and the query are recorded as the place of the error.
    TQvReport other;
    const TCurReportGuard current(&other);
    const TRunModeGuard running(true);
    EXPECT_THROW(query.SetActive(true), EError);
    EXPECT_EQ(query.Memo[0], "1 +* (");
    EXPECT_EQ(CurrentObject(), &query);
    EXPECT_EQ(CurReport(), &other);
}

TEST_F(DataObjects, ScriptsDriveAQuery) {
    AddQuery("Q", "update orders set customer = :name where id = ?");
    // Parameters are counted from 0 and the ? comes second, so index 1 sets the id to 2. After the
    // update Next reaches order 2 with its new customer.
    Page().PageScript = {"begin", "Q.SetParamValueByName('name', '松风'); Q.SetParamValue(1, 2); Q.ExecSQL;",
                         "Q.SQL.Clear; Q.SQL.Add('select * from orders'); Q.Open; Q.Next;",
                         "seen := Q.Fields['customer'] + IntToStr(Q.RecordCount); Q.Filter := 'id > 2';", "end"};
    AddTextRow(Report, "=seen|=Q.id");
    // The count of 3 was taken before the filter was set. The filter leaves only order 3, whose id
    // is printed.
    EXPECT_EQ(PrintedRows(), QStringList("松风3|3"));
}

TEST_F(DataObjects, NamesAreQuotedAndValuesKeepTheirKinds) {
    // The table is really named a "b";-- and the doubled quotes belong to SQL. The large number
    // would lose its last digit in a double, and the column mixed holds a number in one row and a
    // text in the other.
    AskSqlite(R"(create table "a ""b"";--" (big, mixed, bytes); insert into "a ""b"";--" values
                 (9007199254740993, 1, x'00ff'), (1, 'x', null))");
    AddTable("T", R"(a "b";--)");
    EXPECT_EQ(Column("T", "big") + " " + Column("T", "mixed"), "9007199254740993,1 1,x");
    // Column has walked to the end, and the bytes are in the first record.
    Get("T").DataSet()->First();
    EXPECT_EQ(Get("T").DataSet()->FieldByName("bytes").AsBytes().toHex(), "00ff");
    // If the name were pasted in without quoting, its quote and comment signs would open orders.
    // Quoted, it names a table that does not exist.
    EXPECT_THROW(AddTable("U", R"(orders" --)").SetActive(true), EDatabaseError);
}

TEST_F(DataObjects, TheHostsConnectionStringConnectsButIsNeverStored) {
    GlobalVariants().SetVariable(kAppConnStringVariable, TText("Password=hosts-own;Data Source=" + File));
    const TScopeExit reset([] { GlobalVariants().SetVariable(kAppConnStringVariable, ""); });
    EXPECT_TRUE(Add<TQvADODatabase>("Hosts").AlwaysUseAppConnString);
    Add<TQvADOTable>("T", {{"Database", "Hosts"}, {"TableName", "orders"}});
    EXPECT_EQ(Column("T", "id"), "1,2,3");
    EXPECT_FALSE(Saved().contains("hosts-own"));

    // A stored "off" holds from the first connect.
    Connect("Data Source=:memory:;PWD=typed");
    // The memory database has no tables, so the empty list after loading shows that the stored
    // string was used and not the host's, whose file holds two.
    Get<TQvADODatabase>("Db").SetConnected(true);
    SaveAndLoad();
    EXPECT_TRUE(Get<TQvADODatabase>("Db").Connection().TableNames().IsEmpty());
    EXPECT_EQ(Get<TQvView>("Db").GetPropValue("ConnectionString"), TVariant("Data Source=:memory:;PWD=******"));
    Get<TQvView>("Db").RefreshProperties();
    // Reading the property shows asterisks, and a refresh must not write them back over the real
    // password.
    EXPECT_TRUE(Saved().contains("PWD=typed"));
}

TEST_F(DataObjects, TheOtherFamilyGoesByAliasOrDatabaseName) {
    // The alias is Shop but the table asks for shop, so the case of a name does not matter.
    OpenUserSettings("Databases")->setValue("Shop/Path", File);
    Add<TQvBDETable>("T", {{"DatabaseName", "shop"}, {"TableName", "orders"}, {"Filter", "id > 1"}});
    Add<TQvBDEQuery>("Q",
                     {{"DatabaseName", "Own"}, {"SQL", "select line from items where id = :id"}, {"DataSource", "T"}});
    // Added after the query that names it, so the order of the objects must not matter either.
    Add<TQvBDEDatabase>("B", {{"DatabaseName", "Own"}, {"DriverName", "SQLite"}, {"Params", TText("PATH=" + File)}});
    EXPECT_EQ(Choices("T", "DatabaseName"), "Own,Shop");
    // One parameter: type 11 (none of the table), not assigned, no expression.
    EXPECT_TRUE(
        Saved().toHex().contains("0100"
                                 "0b00"
                                 "0000"
                                 "00000000"
                                 "d803"));
    SaveAndLoad();
    EXPECT_EQ(Get<TQvBDEQuery>("Q").Query().Params()[0].DataType, TFieldType::ftString);
    EXPECT_EQ(Column("T", "id"), "2,3");
    // The walk over T has just ended on its last record, order 3, and the query follows it there.
    EXPECT_EQ(Column("Q", "line"), "1,5,6");
    // Disconnecting the database closes the data sets that use it.
    Get<TQvBDEDatabase>("B").SetConnected(false);
    EXPECT_FALSE(Get("Q").DataSet()->Active());
}

TEST_F(DataObjects, TheIteratorKeepsToItsRange) {
    TQvADOTable& table = AddTable("T", "items");
    TQvDBDataSet& range = table.Iterator();
    const auto walk = [&](TRangeBegin begin, TRangeEnd end) {
        table.SetActive(true);
        table.Table().GotoRecord(2);
        range.RangeBegin = begin;
        range.RangeEnd = end;
        range.RangeEndCount = 2;
        TText seen;
        range.Init();
        for (range.First(); !range.Eof(); range.Next()) {
            seen += table.Table().Field(0).AsString();
        }
        range.Exit();
        // The part after the @ is the record on which the table stands once the walk is over.
        return seen + "@" + table.Table().Field(0).AsString();
    };
    EXPECT_EQ(walk(TRangeBegin::rbFirst, TRangeEnd::reLast), "123456@6");
    EXPECT_EQ(walk(TRangeBegin::rbFirst, TRangeEnd::reCurrent), "123@3");
    EXPECT_EQ(walk(TRangeBegin::rbCurrent, TRangeEnd::reCurrent), "3@3");
    // Two records from the current one are 3 and 4, after which the table is back on 3. The full
    // walk above stays on the last record, 6.
    EXPECT_EQ(walk(TRangeBegin::rbCurrent, TRangeEnd::reCount), "34@3");
    range.SetDataSet(nullptr);
    EXPECT_EQ(ErrorOf([&] { range.Init(); }), "Unable to open dataset _T");
}

}  // namespace
}  // namespace qv::test
