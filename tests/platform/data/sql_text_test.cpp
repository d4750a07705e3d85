/*
 * Checks how SQL text and connection strings are taken apart and put together again. Statements
 * lose their comments and get "?" for each parameter, while connection strings are parsed, written
 * back, masked for display and used to pick a driver.
 */
#include <gtest/gtest.h>

#include "platform/data/sql/sql_drivers.h"
#include "platform/data/sql/sql_statement.h"
#include "platform/string_list.h"

namespace qv {
namespace {

TEST(SqlStatement, FindsParametersOnlyOutsideQuotesCommentsAndCasts) {
    const TSqlStatement statement = ParseStatement(
        "select ':a''?', \"b:c\", [d:e], x::int -- it's :f\nfrom t /* :g? */ where :日期 in (:h_1,?,:h_1)");
    // Each comment leaves one space, and the line comment takes its line break with it. A repeated
    // name is listed again, and the bare "?" is named after its position, 3.
    EXPECT_EQ(statement.Text, "select ':a''?', \"b:c\", [d:e], x::int  from t   where ? in (?,?,?)");
    EXPECT_EQ(TStringList(statement.ParamNames).Join(" "), "日期 h_1 Param3 h_1");
    EXPECT_TRUE(ParseStatement("select ': /* :").ParamNames.empty());
}

TEST(ConnectionParams, ReadsQuotedValuesAndWritesThemBack) {
    const auto params = TConnectionParams::FromString(R"( userid = ann ;;junk;PWD="a;""b";Driver={x}};y};Port=')");
    // The second pass reads what ToString wrote, so quotes, braces and semicolons inside values
    // must be escaped again on output.
    for (const auto& read : {params, TConnectionParams::FromString(params.ToString())}) {
        EXPECT_EQ(read.Value(NamesOf(TConnectionKey::User)), "ann");
        EXPECT_EQ(read.Value(NamesOf(TConnectionKey::Password)), "a;\"b");
        EXPECT_EQ(read.Value(NamesOf(TConnectionKey::Driver)), "x};y");
    }
}

TEST(ConnectionParams, MasksPasswordsAndRestoresThemAfterAnEdit) {
    const QString text = R"(Server=a; Password="x;y";Extended Properties="DSN=d;PWD=z")";
    QString shown = MaskPasswords(text);
    EXPECT_EQ(shown, "Server=a; Password=******;Extended Properties=******");
    // The edit changes the server while the masks stay, so the hidden values come from the old
    // text. A password typed anew is kept.
    EXPECT_EQ(RestorePasswords(shown.replace("=a", "=b"), text), QString(text).replace("=a", "=b"));
    EXPECT_EQ(RestorePasswords("Password=new", text), "Password=new");
    // Here the whole rest of the line is the value, including the semicolon that would otherwise
    // end it.
    EXPECT_EQ(MaskPasswordLine("PASSWORD=x;y"), "PASSWORD=******");
}

TEST(ConnectionParams, ChooseTheDriver) {
    const std::pair<const char*, const char*> cases[] = {
        {"Data Source=a.db", "SQLite"}, {"provider=postgresql", "PostgreSQL"},   {"Driver={Other}", "ODBC"},
        {"Provider=MSDASQL.1", "ODBC"}, {"Extended Properties='DSN=d'", "ODBC"},
    };
    for (const auto& [text, driver] : cases) {
        EXPECT_STREQ(ChooseDriver(ExpandParams(TConnectionParams::FromString(text))).Name, driver) << text;
    }
}

}  // namespace
}  // namespace qv
