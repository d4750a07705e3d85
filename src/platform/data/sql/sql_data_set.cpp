/*
 * Opens tables and queries by running one statement through the connection and moving all of its
 * rows into the in-memory table. Fetch drives both kinds: it gets the connection, calls the Select
 * of the concrete class, registers the data set as a reader and takes over columns and records. A
 * table builds its statement from its name and current index. A query binds one argument per
 * placeholder, and its parameter list must stay in placeholder order, because Select pairs the two
 * by position.
 */
#include "platform/data/sql/sql_data_set.h"

#include <algorithm>
#include <utility>

#include "platform/data/sql/sql_statement.h"
#include "platform/data/sql/sql_values.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

// Day, month and year of the century: a form that no other date text has, so it is recognised as a whole.
constexpr auto kDefaultDateText = "01.01.00";
// What ArgumentFor hands to the conversion in place of kDefaultDateText, so that its two-digit
// year is never left to be interpreted.
constexpr auto kDefaultDate = "2000-01-01";

bool HasDate(TFieldType type) {
    return type == TFieldType::ftDate || type == TFieldType::ftDateTime;
}

}  // namespace

void TSqlDataSet::Fetch() {
    TSqlConnection& connection = OnNeedConnection();
    TSqlRows rows = Select(connection);
    if (rows.Columns.empty()) {
        throw EDatabaseError("'" + Name + "'的语句不返回结果集");
    }
    connection.AddReader(*this);
    FieldDefs = std::move(rows.Columns);
    for (TRecord& record : rows.Records) {
        AddFetchedRecord(std::move(record));
    }
}

void TSqlDataSet::UpdateFieldDefs() {
    if (!Active()) {
        // The guard also runs when Fetch raises, so the records that come along with the
        // definitions do not stay in a data set that was never opened.
        const TScopeExit dropRecords([this] { Close(); });
        Fetch();
    }
}

// Tables

void TSqlTable::SetTableName(const TText& name) {
    if (name != FTableName) {
        Close();
        FTableName = name;
    }
}

void TSqlTable::SetIndexName(const TText& name) {
    // The new name is stored before the reload, because Select reads it through IndexFields.
    if (std::exchange(FIndexName, name) != name && Active()) {
        Reload();
    }
}

TStringList TSqlTable::IndexNames() const {
    TStringList names;
    for (const TSqlIndex& index : OnNeedConnection().Indexes(FTableName)) {
        if (!index.Name.IsEmpty()) {
            names.Add(index.Name);
        }
    }
    return names;
}

TStringList TSqlTable::IndexFields() const {
    for (const TSqlIndex& index : OnNeedConnection().Indexes(FTableName)) {
        // Without an index name the primary key is taken; a given name matches without regard to
        // case.
        if (FIndexName.IsEmpty() ? index.IsPrimary : SameText(index.Name, FIndexName)) {
            return index.Fields;
        }
    }
    if (!FIndexName.IsEmpty()) {
        throw EDatabaseError("索引'" + FIndexName + "'不存在");
    }
    return {};
}

TSqlRows TSqlTable::Select(TSqlConnection& connection) {
    if (FTableName.IsBlank()) {
        throw EDatabaseError("'" + Name + "'没有设置TableName");
    }
    const TStringList indexFields = IndexFields();
    const TText link = indexFields.Join(";");
    // The link follows the index only while it still equals what the index gave last. If that was
    // "A;B" and the new index has "C", then "A;B" becomes "C", but an "X" set from outside stays.
    if (DetailFields() == FIndexLink && link != FIndexLink) {
        SetDetailFields(link);
    }
    FIndexLink = link;

    QStringList order;
    for (const TText& field : indexFields) {
        order << connection.QuoteField(field);
    }
    const QString select = "SELECT * FROM " + connection.QuoteTable(FTableName);
    return connection.Run(order.isEmpty() ? select : select + " ORDER BY " + order.join(", "));
}

// Queries

TText ParamDefaultText(TFieldType type) {
    if (HasDate(type)) {
        return kDefaultDateText;
    }
    return type == TFieldType::ftTime ? "00:00" : "0";
}

const TSqlParam* FindParam(const std::vector<TSqlParam>& params, const TText& name) {
    const auto found = std::ranges::find_if(params, [&](const TSqlParam& param) { return SameText(param.Name, name); });
    return found == params.end() ? nullptr : &*found;
}

void TSqlQuery::SetSql(const TStringList& sql) {
    Close();
    FSql = sql;
    std::vector<TSqlParam> params;
    for (const TText& name : ParseStatement(FSql.Text().Wide()).ParamNames) {
        const TSqlParam* former = FindParam(FParams, name);
        // The copy brings the former settings along, and the name is then set to its spelling in
        // the new text.
        params.emplace_back(former ? *former : TSqlParam()).Name = name;
    }
    SetParams(std::move(params));
}

void TSqlQuery::SetParams(std::vector<TSqlParam> params) {
    FParams = std::move(params);
    TStringList fromMaster;
    for (const TSqlParam& param : FParams) {
        // The first parameter of a name decides, so a later one with another Assigned flag changes
        // nothing here.
        if (!FindParam(FParams, param.Name)->Assigned) {
            fromMaster.Add(param.Name);
        }
    }
    if (const TText names = fromMaster.Join(";"); names != MasterFields()) {
        SetMasterFields(names);
    }
}

void TSqlQuery::SetParamValue(int index, const TVariant& value) {
    CheckedAt(FParams, index).Value = value;
}

int TSqlQuery::ParamIndex(const TText& name) const {
    const TSqlParam* param = FindParam(FParams, name);
    if (!param) {
        throw EDatabaseError("参数'" + name + "'不存在");
    }
    return static_cast<int>(param - FParams.data());
}

TSqlArgument TSqlQuery::ArgumentFor(const TSqlParam& param) const {
    // With a closed master the parameter's own value is used, as it is for an assigned one.
    if (const TDataSet* master = MasterSource(); master && master->Active() && !param.Assigned) {
        const TField& field = master->FieldByName(param.Name);
        return {field.Value(), field.DataType()};
    }
    if (param.DataType == TFieldType::ftUnknown) {
        return {param.Value};
    }
    // The digits of a text, as typed into a dialog, go to the database as they stand: a double would change them.
    if (const TText* text = param.Value.TextIf(); text && IsExactDecimal(param.DataType)) {
        if (std::optional<TText> literal = DecimalLiteral(*text)) {
            return {std::move(*literal), param.DataType};
        }
    }
    const bool isDefaultDate = HasDate(param.DataType) && param.Value == TVariant(kDefaultDateText);
    return {TFieldDef{param.Name, param.DataType}.Converted(isDefaultDate ? kDefaultDate : param.Value),
            param.DataType};
}

TSqlRows TSqlQuery::Select(TSqlConnection& connection) {
    if (FSql.IsBlank()) {
        throw EDatabaseError("'" + Name + "'没有设置SQL");
    }
    const TSqlStatement statement = ParseStatement(FSql.Text().Wide());
    // The handler runs before the arguments are collected, so the values that it sets go into this
    // execution.
    if (OnBeforeRun) {
        OnBeforeRun();
    }
    std::vector<TSqlArgument> arguments;
    for (std::size_t i = 0; i < statement.ParamNames.size(); ++i) {
        // Position gives the name, and the first parameter of that name gives the value: both
        // places of "a = :X or b = :x" get the value of X.
        arguments.push_back(ArgumentFor(*FindParam(FParams, CheckedAt(FParams, i).Name)));
    }
    return connection.Run(statement.Text, arguments);
}

void TSqlQuery::ExecSQL() {
    // Rows are dropped, and a statement without a result set is no error here, unlike in Fetch.
    Select(OnNeedConnection());
}

}  // namespace qv
