// TSqlConnection is a session with a database. It connects when it is first needed, and asks its owner for the
// parameters each time, so it keeps none. Every failure is an EDatabaseError with the database's own message, less the
// password.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/data/data_set.h"
#include "platform/data/sql/connection_params.h"
#include "platform/string_list.h"

namespace qv {

struct TSqlRows {
    std::vector<TFieldDef> Columns;
    std::vector<std::vector<TVariant>> Records;
};

/// A value for a "?". The type tells a date or a time of day from a moment, and bytes from a text.
struct TSqlArgument {
    TVariant Value;
    TFieldType DataType = TFieldType::ftUnknown;
};

struct TSqlIndex {
    /// Empty for a primary key that has no name.
    TText Name;
    bool IsPrimary = false;
    TStringList Fields;
};

class TSqlConnection : public TTrackable {
public:
    explicit TSqlConnection(std::function<TConnectionParams()> describe);
    ~TSqlConnection();

    bool Connected() const { return FSession != nullptr; }
    /// Disconnecting closes the data sets that have read through the connection.
    void SetConnected(bool connected);
    void AddReader(TDataSet& dataSet);

    /// Runs one statement and reads all of its rows.
    TSqlRows Run(const QString& sql, std::span<const TSqlArgument> arguments = {});
    /// Tables and views, sorted, without the system's own.
    TStringList TableNames();
    std::vector<TSqlIndex> Indexes(const TText& table);
    /// A name as SQL text, whatever it contains. That of a table may be "schema.table".
    QString QuoteField(const TText& name);
    QString QuoteTable(const TText& name);

private:
    class TSession;

    TSession& Session();

    std::function<TConnectionParams()> FDescribe;
    std::unique_ptr<TSession> FSession;
    std::vector<TWeakRef<TDataSet>> FReaders;
};

}  // namespace qv
