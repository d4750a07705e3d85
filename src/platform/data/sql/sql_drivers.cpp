/*
 * Turns connection parameters into a choice of driver and the address of a QSqlDatabase.
 * ExpandParams comes first, as ChooseDriver and the Address functions look only at the parameters
 * they are given and do not resolve an alias themselves. ChooseDriver then returns one of the
 * constant descriptions below, whose Address function fills in the closed connection. Each
 * description also carries the index query and the binding rules of its kind of database.
 */
#include "platform/data/sql/sql_drivers.h"

#include <QFileInfo>
#include <QSqlDatabase>

#include "platform/data/field.h"

namespace qv {
namespace {

using TKey = TConnectionKey;

constexpr int kConnectTimeoutSeconds = 15;

QString Setting(const TConnectionParams& params, TKey key) {
    return params.Value(NamesOf(key));
}

/// "Data Source" is the file, the server or the ODBC source, whichever the driver needs.
QString SettingOrSource(const TConnectionParams& params, TKey key) {
    const QString value = Setting(params, key);
    return value.isEmpty() ? Setting(params, TKey::Source) : value;
}

// The file may come from "Data Source" when no database is named. An empty name is refused like a
// missing file.
void AddressFile(QSqlDatabase& database, const TConnectionParams& params) {
    const QString file = SettingOrSource(params, TKey::Database);
    // Left to itself the engine would make an empty database of a mistyped name.
    if (file != ":memory:" && !QFileInfo(file).isFile()) {
        throw EDatabaseError("数据库文件'" + file + "'不存在");
    }
    database.setDatabaseName(file);
}

// Only the server falls back to "Data Source"; the database name does not. Without a port the
// driver keeps its own default.
void AddressServer(QSqlDatabase& database, const TConnectionParams& params) {
    database.setHostName(SettingOrSource(params, TKey::Server));
    database.setDatabaseName(Setting(params, TKey::Database));
    database.setUserName(Setting(params, TKey::User));
    database.setPassword(Setting(params, TKey::Password));
    if (const QString port = Setting(params, TKey::Port); !port.isEmpty()) {
        database.setPort(port.toInt());
    }
    QString options = QString("connect_timeout=%1").arg(kConnectTimeoutSeconds);
    if (QString mode = params.Value({"SSL Mode"}); !mode.isEmpty()) {
        // Quotes and backslashes are dropped so that the value cannot end its quoted text early.
        // "Verify-Full" gives "connect_timeout=15;sslmode='verify-full'".
        options += ";sslmode='" + mode.toLower().remove('\'').remove('\\') + "'";
    }
    database.setConnectOptions(options);
}

QString OdbcPair(const QString& name, QString value) {
    // A bare semicolon would end the pair, and a leading brace would be read as quoting. PWD with
    // the value "a;b}c" becomes "PWD={a;b}}c};".
    const bool needsBraces = value.contains(';') || value.startsWith('{');
    return name + '=' + (needsBraces ? '{' + value.replace('}', "}}") + '}' : value) + ';';
}

void AddressOdbc(QSqlDatabase& database, const TConnectionParams& params) {
    const QString driver = Setting(params, TKey::Driver);
    // "ODBC" as a driver name only selects this kind of connection, so the source name is used
    // then.
    const bool byDriver = !driver.isEmpty() && driver.compare("ODBC", Qt::CaseInsensitive) != 0;
    // The plugin takes a text for a whole connection string only when it finds "DRIVER=" or "SERVER=" in it, and puts
    // "DSN=" before any other.
    QString text = byDriver ? OdbcPair("DRIVER", driver) : OdbcPair("DSN", SettingOrSource(params, TKey::Dsn));
    for (const auto& entry : params.Entries()) {
        const auto is = [&](TKey key) { return IsNameOf(key, entry.Name); };
        if (is(TKey::User) || is(TKey::Password)) {
            text += OdbcPair(is(TKey::User) ? "UID" : "PWD", entry.Value);
        } else if (!is(TKey::Provider) && !is(TKey::Driver) && !is(TKey::Dsn) && !is(TKey::Source)) {
            // Settings that have no meaning here pass through under their own names, so options of
            // a particular ODBC driver reach it.
            text += OdbcPair(is(TKey::Database) ? "Database" : entry.Name, entry.Value);
        }
    }
    const bool isWhole = text.contains("DRIVER=", Qt::CaseInsensitive) || text.contains("SERVER=", Qt::CaseInsensitive);
    // "DSN=Sales;UID=app;" has neither marker, so it is cut after the first "=" to
    // "Sales;UID=app;", and the plugin puts "DSN=" back.
    database.setDatabaseName(isWhole ? text : text.section('=', 1));
}

// The index query orders by name and then by position, which keeps the columns of an index
// together and in key order. An indexed expression has no column name and is left out.
constexpr TSqlDriver kSqlite{"SQLite",
                             "QSQLITE",
                             AddressFile,
                             "SELECT l.name, l.origin = 'pk', c.name FROM pragma_index_list(?) l, "
                             "pragma_index_info(l.name) c WHERE c.name IS NOT NULL ORDER BY l.name, c.seqno",
                             false,
                             true,
                             true};
// The table goes in as quoted SQL text because to_regclass parses its argument as an identifier.
// WITH ORDINALITY numbers the key columns, so their order in the index survives the join.
// Expressions have attribute number 0, match no column and drop out.
constexpr TSqlDriver kPostgres{"PostgreSQL",
                               "QPSQL",
                               AddressServer,
                               "SELECT c.relname, i.indisprimary, a.attname FROM pg_index i "
                               "JOIN pg_class c ON c.oid = i.indexrelid "
                               "CROSS JOIN unnest(i.indkey) WITH ORDINALITY k(attnum, place) "
                               "JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = k.attnum "
                               "WHERE i.indrelid = to_regclass(?) ORDER BY c.relname, k.place",
                               true,
                               true,
                               false};
constexpr TSqlDriver kOdbc{"ODBC", "QODBC", AddressOdbc, nullptr, false, false, false};
constexpr const TSqlDriver* kDrivers[] = {&kOdbc, &kPostgres, &kSqlite};

/// The provider that stored templates name for a connection through ODBC; a version may follow it.
constexpr auto kOdbcBridgeProvider = "MSDASQL";

// Gives nullptr for an unknown or empty name and leaves it to ChooseDriver whether that is an
// error. "postgresql" matches by name; "MSDASQL.1" matches by its beginning and means ODBC.
const TSqlDriver* FindDriver(const QString& name) {
    for (const TSqlDriver* driver : kDrivers) {
        if (name.compare(driver->Name, Qt::CaseInsensitive) == 0) {
            return driver;
        }
    }
    return name.startsWith(kOdbcBridgeProvider, Qt::CaseInsensitive) ? &kOdbc : nullptr;
}

}  // namespace

QStringList SqlDriverNames() {
    QStringList names;
    for (const TSqlDriver* driver : kDrivers) {
        names << driver->Name;
    }
    return names;
}

TConnectionParams ExpandParams(const TConnectionParams& params) {
    const QString alias = Setting(params, TKey::Alias);
    TConnectionParams expanded = alias.isEmpty() ? TConnectionParams() : TConnectionParams::FromAlias(alias);
    expanded.Merge(params);
    // Read from the merged set, so extended properties that came with the alias are found as well.
    expanded.Merge(TConnectionParams::FromString(Setting(expanded, TKey::Extended)));
    expanded.Set(NamesOf(TKey::Alias) + NamesOf(TKey::Extended), {});
    return expanded;
}

const TSqlDriver& ChooseDriver(const TConnectionParams& params) {
    if (const QString provider = Setting(params, TKey::Provider); !provider.isEmpty()) {
        if (const TSqlDriver* driver = FindDriver(provider)) {
            return *driver;
        }
        throw EDatabaseError("未知的数据库驱动'" + provider + "',可用的是" + SqlDriverNames().join(", "));
    }
    const QString name = Setting(params, TKey::Driver);
    if (const TSqlDriver* driver = FindDriver(name)) {
        return *driver;
    }
    // An unknown "Driver", unlike an unknown "Provider", is no error: it is taken as the name of
    // an ODBC driver, and AddressOdbc writes it as "DRIVER=". A source name alone also means ODBC.
    // With none of the three the database is a SQLite file.
    return name.isEmpty() && Setting(params, TKey::Dsn).isEmpty() ? kSqlite : kOdbc;
}

}  // namespace qv
