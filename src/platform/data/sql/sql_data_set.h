// The data sets over a database: TSqlTable reads a table, TSqlQuery runs a statement with bound parameters. Both read
// all of their rows when they open; edits stay in memory. The connection belongs to whoever supplies it.
#pragma once

#include <functional>
#include <vector>

#include "platform/data/memory_table.h"
#include "platform/data/sql/sql_connection.h"

namespace qv {

class TSqlDataSet : public TMemoryTable {
public:
    /// Gives the connection to use, or raises.
    std::function<TSqlConnection&()> OnNeedConnection;

    /// Brings FieldDefs up to date without binding the persistent fields, which may have gone stale.
    void UpdateFieldDefs();
    bool AcceptsHostRelation() const override { return false; }

protected:
    virtual TSqlRows Select(TSqlConnection& connection) = 0;

private:
    void Fetch() final;
};

/// Its records come in the order of its index, whose fields also link it to a master.
class TSqlTable final : public TSqlDataSet {
public:
    explicit TSqlTable(bool acceptsHostRelation) : FAcceptsHostRelation(acceptsHostRelation) {}

    const TText& TableName() const { return FTableName; }
    /// Another name closes the table.
    void SetTableName(const TText& name);
    /// Empty for the primary key.
    const TText& IndexName() const { return FIndexName; }
    /// An open table is read again in the new order.
    void SetIndexName(const TText& name);

    TStringList IndexNames() const;
    /// The fields of the current index; none for a table without a primary key. Raises for an unknown index.
    TStringList IndexFields() const;
    bool AcceptsHostRelation() const override { return FAcceptsHostRelation; }

private:
    TSqlRows Select(TSqlConnection& connection) override;

    TText FTableName;
    TText FIndexName;
    /// The detail fields as the index last gave them; others have been set from outside and stay.
    TText FIndexLink;
    bool FAcceptsHostRelation;
};

struct TSqlParam {
    TText Name;
    /// The value is converted to it; ftUnknown leaves the value as it is.
    TFieldType DataType = TFieldType::ftUnknown;
    /// The owner supplies the value, from Expression. Otherwise the master's field of that name does, if there is a
    /// master.
    bool Assigned = false;
    TText Expression;
    TVariant Value = TVariant::Null();
};

/// The text that stands in for a value of the type while there is none to be had, as in the designer.
TText ParamDefaultText(TFieldType type);

class TSqlQuery final : public TSqlDataSet {
public:
    /// Runs before each execution, to give the assigned parameters their values.
    std::function<void()> OnBeforeRun;

    const TStringList& Sql() const { return FSql; }
    /// Closes the query. Parameters whose names stay keep their settings.
    void SetSql(const TStringList& sql);

    /// One per occurrence in the text; the first of a name speaks for the others.
    const std::vector<TSqlParam>& Params() const { return FParams; }
    void SetParams(std::vector<TSqlParam> params);
    /// Takes effect at the next execution. The first raises EListError, the second EDatabaseError.
    void SetParamValue(int index, const TVariant& value);
    int ParamIndex(const TText& name) const;

    /// Runs the statement without opening a result.
    void ExecSQL();

private:
    TSqlRows Select(TSqlConnection& connection) override;
    void MasterKeyChanged() override { Reload(); }
    /// The statement has selected the records already.
    void AddMasterKey(TSelection& /*selection*/) const override {}
    TSqlArgument ArgumentFor(const TSqlParam& param) const;

    TStringList FSql;
    std::vector<TSqlParam> FParams;
};

/// The first parameter of that name, without regard to case, or none.
const TSqlParam* FindParam(const std::vector<TSqlParam>& params, const TText& name);

}  // namespace qv
