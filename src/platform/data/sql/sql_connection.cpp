/*
 * Opens a database session when it is first needed and runs SQL, table listings and index queries
 * through it. Session builds a TSession from the parameters that FDescribe returns, and the
 * session holds the driver's traits, Qt's connection and the password to hide in errors.
 * SetConnected(false) closes the registered readers and then drops the session; the next use asks
 * FDescribe again and opens a new one. Database errors leave as EDatabaseError through
 * TSession::Raise.
 */
#include "platform/data/sql/sql_connection.h"

#include <algorithm>
#include <utility>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>

#include "platform/application.h"
#include "platform/data/sql/sql_drivers.h"
#include "platform/data/sql/sql_values.h"

namespace qv {
namespace {

/// An entry in Qt's list of connections, for as long as this lives.
class TRegisteredDatabase {
public:
    explicit TRegisteredDatabase(const char* plugin) : FName("qvreport-" + QString::number(NewChangeStamp())) {
        // Qt's SQL plugins need an application object, so it has to exist before addDatabase.
        EnsureApplication();
        QSqlDatabase::addDatabase(plugin, FName);
    }
    // Qt expects no handles or queries to be left on the connection at this point, so callers keep
    // what Handle returns only briefly.
    ~TRegisteredDatabase() { QSqlDatabase::removeDatabase(FName); }
    TRegisteredDatabase(const TRegisteredDatabase&) = delete;
    TRegisteredDatabase& operator=(const TRegisteredDatabase&) = delete;

    // The false keeps Qt from opening the connection itself; the session opens it and reports the
    // failure.
    QSqlDatabase Handle() const { return QSqlDatabase::database(FName, false); }

private:
    QString FName;
};

}  // namespace

class TSqlConnection::TSession {
public:
    explicit TSession(const TConnectionParams& params)
        : Driver(ChooseDriver(params)),
          FDatabase(Driver.Plugin),
          FPassword(params.Value(NamesOf(TConnectionKey::Password))) {
        QSqlDatabase database = Database();
        Driver.Address(database, params);
        // A throw here destroys the members already built, which takes the connection off Qt's
        // list. FSession stays empty, so the next use tries again.
        if (!database.open()) {
            Raise(database.lastError());
        }
    }

    QSqlDatabase Database() const { return FDatabase.Handle(); }

    [[noreturn]] void Raise(const QSqlError& error) const {
        // Prefers the database's own words and falls back on Qt's text when there are none.
        const QString message = error.databaseText().isEmpty() ? error.text() : error.databaseText();
        throw EDatabaseError("数据库错误:" + WithoutPassword(message.trimmed(), FPassword));
    }

    // Must stay declared before FDatabase, whose initializer reads Driver.Plugin.
    const TSqlDriver& Driver;

private:
    TRegisteredDatabase FDatabase;
    QString FPassword;
};

TSqlConnection::TSqlConnection(std::function<TConnectionParams()> describe) : FDescribe(std::move(describe)) {}

// Defined here because deleting the session needs the complete TSession.
TSqlConnection::~TSqlConnection() = default;

TSqlConnection::TSession& TSqlConnection::Session() {
    if (!FSession) {
        FSession = std::make_unique<TSession>(ExpandParams(FDescribe()));
    }
    return *FSession;
}

void TSqlConnection::SetConnected(bool connected) {
    if (connected) {
        Session();
        return;
    }
    // Walks a list taken out of FReaders, so changes to the member during Close do not disturb the
    // loop. The references are weak, and a data set that is gone by its turn is skipped. The
    // session is dropped only afterwards, so readers close while it still exists.
    for (const TWeakRef<TDataSet>& reader : std::exchange(FReaders, {})) {
        if (reader) {
            reader->Close();
        }
    }
    FSession.reset();
}

void TSqlConnection::AddReader(TDataSet& dataSet) {
    // Drops dead references and an earlier entry of the same data set, which keeps each one listed
    // once.
    std::erase_if(FReaders, [&](const TWeakRef<TDataSet>& reader) { return !reader || reader == &dataSet; });
    FReaders.emplace_back(&dataSet);
}

TSqlRows TSqlConnection::Run(const QString& sql, std::span<const TSqlArgument> arguments) {
    const TSession& session = Session();
    QSqlQuery query(session.Database());
    // Has to be set before the query runs; it spares the driver from keeping rows for moving
    // backwards.
    query.setForwardOnly(true);
    if (!arguments.empty() && !query.prepare(sql)) {
        session.Raise(query.lastError());
    }
    for (const TSqlArgument& argument : arguments) {
        // Values are bound by position, so arguments must follow the order of the placeholders.
        query.addBindValue(ToSqlValue(argument, session.Driver));
    }
    if (!(arguments.empty() ? query.exec(sql) : query.exec())) {
        session.Raise(query.lastError());
    }
    TSqlRows rows = ReadRows(query);
    // A failure while fetching ends the rows just as their normal end does; without this check a
    // partial result would pass for a whole one.
    if (query.lastError().isValid()) {
        session.Raise(query.lastError());
    }
    return rows;
}

TStringList TSqlConnection::TableNames() {
    const QSqlDatabase database = Session().Database();
    QStringList names = database.tables(QSql::Tables) + database.tables(QSql::Views);
    names.sort(Qt::CaseInsensitive);
    TStringList tables;
    for (const QString& name : std::as_const(names)) {
        // SQLite reserves this prefix for its internal tables.
        if (!name.startsWith("sqlite_")) {
            tables.Add(TText(name));
        }
    }
    return tables;
}

std::vector<TSqlIndex> TSqlConnection::Indexes(const TText& table) {
    const TSession& session = Session();
    std::vector<TSqlIndex> indexes;
    if (session.Driver.IndexQuery) {
        const TSqlArgument name{session.Driver.IndexQueryTakesSql ? TText(QuoteTable(table)) : table};
        for (const auto& record : Run(session.Driver.IndexQuery, {&name, 1}).Records) {
            // Only the last index is compared, so the query must return the rows of one index
            // together and its fields in order. Rows (a, X), (a, Y), (b, Z) give a with X and Y,
            // then b with Z.
            if (indexes.empty() || indexes.back().Name != record[0].ToText()) {
                indexes.push_back({record[0].ToText(), record[1].ToBoolean(), {}});
            }
            indexes.back().Fields.Add(record[2].ToText());
        }
    }
    // The plugins paste the name into SQL of their own, so only one that the database has listed goes to them.
    if (std::ranges::none_of(indexes, &TSqlIndex::IsPrimary) && !table.Contains('"') &&
        TableNames().IndexOf(table) >= 0) {
        const QSqlIndex key = session.Database().primaryIndex(table.Wide());
        TSqlIndex primary{{}, true, {}};
        for (int i = 0; i < key.count(); ++i) {
            primary.Fields.Add(TText(key.fieldName(i)));
        }
        indexes.push_back(std::move(primary));
    }
    return indexes;
}

QString TSqlConnection::QuoteField(const TText& name) {
    // The plugins' own quoting passes a name that already looks quoted, so only their quote character is used.
    const QString sample = Session().Database().driver()->escapeIdentifier("x", QSqlDriver::FieldName);
    const QChar quote = sample.startsWith('`') ? '`' : '"';
    // A quote character inside the name is doubled: a"b becomes "a""b".
    return quote + name.Wide().replace(quote, QString(2, quote)) + quote;
}

QString TSqlConnection::QuoteTable(const TText& name) {
    QStringList parts;
    // A dot always separates parts, so schema.table becomes "schema"."table".
    for (const TText& part : name.Split('.')) {
        parts << QuoteField(part);
    }
    return parts.join('.');
}

}  // namespace qv
