/*
 * Makes an SQL query an object of a report, in a BDE and an ADO form that share most of the code.
 * Before the query runs it calls FillParams, which sets the assigned parameters: from their
 * expressions in run mode, otherwise from a default for the type. The two editors change the query
 * only once confirmed, and then mark the report as modified. Loading sets the SQL before the
 * parameters, because BDE parameters are stored without names and are matched by position to those
 * the query already has.
 */
#include "engine/data/query_objects.h"

#include "engine/data/data_links.h"
#include "engine/data/editors/params_form.h"
#include "engine/data/editors/sql_form.h"
#include "engine/data/param_types.h"
#include "model/report.h"
#include "model/report_context.h"
#include "model/script_binding.h"
#include "platform/stream.h"

namespace qv {
namespace {

constexpr int kStringTypeIndex = ParamTypeIndex(TFieldType::ftString);

TSqlQuery& QueryOf(TQvObject& object) {
    return static_cast<TQvQueryObject&>(object).Query();
}

}  // namespace

const TQvClass TQvBDEQuery::kClass{"TQvBDEQuery", 825, 985, CreateView<TQvBDEQuery>};
const TQvClass TQvADOQuery::kClass{"TQvADOQuery", 834, 994, CreateView<TQvADOQuery>};

TQvQueryObject::TQvQueryObject(TDataFamily family, const TText& glyphName)
    : TQvDataSetObject(family, std::make_unique<TSqlQuery>(), glyphName) {
    Query().OnBeforeRun = [this] { FillParams(); };
}

void TQvQueryObject::AssignParam(const TText& name, TFieldType type, const TText& expression) {
    std::vector<TSqlParam> params = Query().Params();
    TSqlParam& param = params[Query().ParamIndex(name)];
    // The entry keeps its own name, not the spelling that the caller used.
    param = {param.Name, type, true, expression};
    Query().SetParams(std::move(params));
}

void TQvQueryObject::FillParams() {
    // A copy, because an expression can call a script method that changes the query.
    const std::vector<TSqlParam> params = Query().Params();
    for (int i = 0; i < std::ssize(params); ++i) {
        // Parameters that are not assigned are left alone, as their value comes from the master.
        if (params[i].Assigned) {
            Query().SetParamValue(
                i, RunMode() ? EvaluateParam(params[i].Expression) : ParamDefaultText(params[i].DataType));
        }
    }
}

TVariant TQvQueryObject::EvaluateParam(const TText& expression) {
    try {
        // The expression is evaluated with no current object and, if there is one, with the top
        // report as the current report, so its meaning does not depend on what was being processed
        // when the query was run.
        const TCurrentObjectGuard noObject(nullptr);
        const TCurReportGuard document(Report ? &Report->TopReport() : CurReport());
        const TVariant value = ReportParser().Evaluate(expression);
        // BDE parameters get the value as text, ADO parameters with its own type.
        return Family() == TDataFamily::BDE ? value.ToText() : value;
    } catch (const EError&) {
        // Whoever reports the error shows the current object and its text.
        Memo.SetText(expression);
        // The guards of the try block are gone by the time a handler runs, so they cannot undo
        // this, and the object is still current when the error is reported.
        SetCurrentObject(this);
        throw;
    }
}

void TQvQueryObject::EditSQL() {
    TQvDBSQLEditorForm form(Query().Sql());
    // An object that must not be modified can still have its SQL viewed, but the edited text is
    // dropped even after OK.
    if (ShowModal(form) && (DesignFlags & kDontModify) == 0) {
        Query().SetSql(form.Lines());
        MarkReportModified();
    }
}

void TQvQueryObject::EditParams() {
    // The form needs a parameter to show as its current one.
    if (Query().Params().empty()) {
        return;
    }
    TQvParamsForm form(Family(), Name, Query().Params());
    if (form.ShowModal()) {
        Query().SetParams(form.Params());
        MarkReportModified();
    }
}

// The order of the reads is the stored format and has to match SaveToStream. The links are applied
// last, when the master's name and the parameters are in place.
void TQvQueryObject::LoadFromStream(TStream& stream) {
    LoadHead(stream);
    LoadMasterName(stream);
    Query().SetSql(TStringList::FromText(stream.ReadString()));
    LoadState(stream);
    LoadParams(stream);
    ApplyStoredLinks();
}

void TQvQueryObject::SaveToStream(TStream& stream) const {
    SaveHead(stream);
    stream.WriteString(MasterName());
    stream.WriteString(Query().Sql().Text());
    SaveState(stream);
    SaveParams(stream);
}

void TQvQueryObject::LoadParams(TStream& stream) {
    std::vector<TSqlParam> params = Query().Params();
    const std::size_t count = stream.ReadWord();
    for (std::size_t i = 0; i < count; ++i) {
        if (Family() == TDataFamily::ADO) {
            // ADO entries bring their names, so the list can grow beyond the present parameters:
            // two present and three stored make three. It never shrinks here. A BDE list does not
            // grow, so its index is checked below.
            params.resize(std::max(params.size(), i + 1));
            params[i].Name = stream.ReadString();
        }
        TSqlParam& param = CheckedAt(params, i);
        const int typeIndex = stream.ReadWord();
        // The table has 11 rows, 0 to 10. A number from 11 on, which SaveParams writes for a BDE
        // type without a row, is read as a string.
        param.DataType = kParamTypes[typeIndex < kParamTypeCount ? typeIndex : kStringTypeIndex].Kind;
        // Only the low byte counts: 0x0001 means assigned, 0x0100 does not.
        param.Assigned = static_cast<std::uint8_t>(stream.ReadWord()) != 0;
        // Read even when it is not used, because the next entry starts after it.
        const TText expression = stream.ReadString();
        param.Expression = param.Assigned ? expression : TText();
    }
    Query().SetParams(std::move(params));
}

void TQvQueryObject::SaveParams(TStream& stream) const {
    const bool isADO = Family() == TDataFamily::ADO;
    stream.WriteWord(static_cast<std::uint16_t>(Query().Params().size()));
    for (const TSqlParam& param : Query().Params()) {
        if (isADO) {
            stream.WriteString(param.Name);
        }
        // For a type without a row ADO stores 8, the row of strings, while BDE stores 11.
        const int typeIndex = ParamTypeIndex(param.DataType);
        stream.WriteWord(
            static_cast<std::uint16_t>(isADO && typeIndex == kParamTypeCount ? kStringTypeIndex : typeIndex));
        stream.WriteWord(param.Assigned ? 1 : 0);
        stream.WriteString(param.Expression);
    }
}

void TQvQueryObject::DefineProperties(TQvPropTable& table) const {
    using TSelf = TQvQueryObject;
    TQvDataSetObject::DefineProperties(table);
    AddChoiceProperty(table, "DataSource", OtherDataSetNames);
    table.AddProperty("Params", kPropEditor, {}, [](TQvObject& self) { static_cast<TSelf&>(self).EditParams(); });
    table.AddProperty("SQL", kPropEditor, {}, [](TQvObject& self) { static_cast<TSelf&>(self).EditSQL(); });
    table.AddProperty("SQL.Count", kPropScriptOnly);

    table.BindSetter("DATASOURCE", &TSelf::MasterName, &TSelf::SetMasterName);
    table.Bind<TSelf>(
        "SQL", [](TSelf& self) { return self.Query().Sql().Join("\r\n"); },
        [](TSelf& self, const TVariant& value) { self.Query().SetSql(TStringList::FromText(value.ToText())); });
    // The same name as above, bound here as a list of lines instead of one text.
    BindStringList(
        table, "SQL", [](TQvObject& self) { return QueryOf(self).Sql(); },
        [](TQvObject& self, const TStringList& lines) { QueryOf(self).SetSql(lines); });
    table.BindMethod<TSelf>("EXECSQL", [](TSelf& self, const TQvMethodArgs&) { self.Query().ExecSQL(); });
}

void TQvADOQuery::DefineProperties(TQvPropTable& table) const {
    TQvQueryObject::DefineProperties(table);
    table.BindMethod<TQvADOQuery>("SETPARAMVALUE", [](TQvADOQuery& self, const TQvMethodArgs& args) {
        // C++ leaves the order of function arguments open. A statement of its own makes sure that
        // the value is evaluated before the index.
        const TVariant value = EvaluateArgument(args.P2);
        self.Query().SetParamValue(EvaluateArgument(args.P1).ToInteger(), value);
    });
    table.BindMethod<TQvADOQuery>("SETPARAMVALUEBYNAME", [](TQvADOQuery& self, const TQvMethodArgs& args) {
        // The value comes first here too: if evaluating it changes the query, the name is still
        // looked up among the new parameters.
        const TVariant value = EvaluateArgument(args.P2);
        self.Query().SetParamValue(self.Query().ParamIndex(EvaluateArgument(args.P1).ToText()), value);
    });
}

}  // namespace qv
