// The engine's members that feed the report with data.
#include <functional>

#include "engine/automation/host_recordset.h"
#include "engine/automation/rpt_engine.h"
#include "model/data/cust_data_builder.h"
#include "model/data/data_list.h"
#include "model/data/json_import.h"
#include "model/data/variants.h"

namespace qv {
namespace {

/// The trimmed name; for a blank one the prefix with the first number that is free.
TText GivenOrGeneratedName(BSTR given, const TText& prefix, const std::function<bool(const TText&)>& isTaken) {
    // A name of blanks counts as none. A given name is returned without asking isTaken, so it may
    // be one that is already in use.
    if (TText name = TextOf(given).Trimmed(); !name.IsEmpty()) {
        return name;
    }
    // The search starts at 1 on each call, so a number that has become free is used again. With
    // the prefix Var and with Var1 and Var2 taken, it returns Var3.
    for (std::int64_t number = 1;; ++number) {
        if (TText name = prefix + TText::Number(number); !isTaken(name)) {
            return name;
        }
    }
}

void SetVariable(TQvVariants& variables, BSTR name, const TText& prefix, const VARIANT& value) {
    const auto isTaken = [&](const TText& candidate) { return variables.FindVariable(candidate) != nullptr; };
    variables.SetVariable(GivenOrGeneratedName(name, prefix, isTaken), ValueOf(value));
}

void AddRecordset(TEngineCore& core, BSTR name, const TDispatch& recordset) {
    // A null recordset is passed over without an error, before the state of the report is looked
    // at.
    if (!recordset) {
        return;
    }
    TQvDataList& dataSets = *core.ReportToChange().DataSets;
    const auto isTaken = [&](const TText& candidate) { return dataSets.FindDataSet(candidate) != nullptr; };
    // The core owns the data set and the list gets a plain pointer to it. The vector holds unique
    // pointers, so the data sets stay at their addresses when it grows.
    TDataSet& table = *core.Recordsets.emplace_back(OpenRecordset(recordset));
    dataSets.AddEngineDataSet(GivenOrGeneratedName(name, "Table", isTaken), &table);
}

TDataSet& RelatedDataSet(const TQvReport& report, const TText& name, const TText& missingMessage) {
    const TQvDataItem* item = report.DataSets->FindDataSet(name);
    // An item can be in the list without a data set; that is reported in the same way as an
    // unknown name.
    if (!item || !item->DataSet()) {
        throw EError(missingMessage + name);
    }
    return *item->DataSet();
}

void Relate(TQvReport& report, const TText& masterName, const TText& detailName, const TText& relation) {
    // This comes before the two lookups by name, so that they search the list as it stands once
    // the custom data is built.
    report.BuildCustomData();
    const std::size_t equals = relation.Find('=');
    if (equals == TText::npos) {
        throw EError("关联表达式必须包含=");
    }
    TDataSet& master = RelatedDataSet(report, masterName, "设定关联的表对象不存在:");
    TDataSet& detail = RelatedDataSet(report, detailName, "设定关联的表对象不存在: ");
    if (!detail.AcceptsHostRelation()) {
        throw EError("表对象不支持设定关联");
    }
    // The text is split at the position found above. For "OrderID= ParentID" that is 7: the master
    // gets characters 0 to 6, "OrderID", and the detail gets the rest from 8 on, trimmed to
    // "ParentID".
    detail.LinkToMaster(master, relation.Sub(0, equals), relation.Sub(equals + 1).Trimmed());
}

void ImportJSON(const std::function<void()>& load) {
    try {
        load();
    } catch (const EError& error) {
        // The reason from the parser is kept behind the prefix. Exceptions that aren't an EError
        // pass through unchanged.
        throw EError("JSON格式不正确," + MessageOf(error));
    }
}

}  // namespace

HRESULT TQVRptEngineVCL::ClearData() {
    return Do([](TEngineCore& core) {
        // The global tables are cleared too, so a preparation in any report of the process has to
        // block this call.
        TQvReport& report = core.ReportToChange(/*sharedData=*/true);
        report.RequireIdle();
        // The list refers to data sets that Recordsets owns, so it is emptied first. The other way
        // round it would hold pointers to freed data sets for a while.
        report.DataSets->Clear();
        core.Recordsets.clear();
        report.CustomData->ClearTables();
        GetGlobalCustDataBuilder().ClearTables();
        report.Variants->Clear();
        report.ClearPrepared();
    });
}

HRESULT TQVRptEngineVCL::AddDataSet(BSTR name, VARIANT recordset) {
    return Do([&](TEngineCore& core) { AddRecordset(core, name, RecordsetIn(recordset)); });
}

HRESULT TQVRptEngineVCL::AddDataSetDisp(BSTR name, IDispatch* recordset) {
    return Do(AddRecordset, name, TDispatch(TRef(recordset)));
}

HRESULT TQVRptEngineVCL::AddVariable(BSTR name, VARIANT value) {
    // This goes to the variables without ReportToChange, so the state checks made there don't
    // apply to it.
    return Do([&](TEngineCore& core) { SetVariable(*core.Report.Variants, name, "Var", value); });
}

HRESULT TQVRptEngineVCL::AddSysVariable(BSTR name, VARIANT value) {
    // A generated name is numbered among the global variables, whatever names the report's own
    // variables have.
    return Do([&](TEngineCore&) { SetVariable(GlobalVariants(), name, "Sysvar", value); });
}

HRESULT TQVRptEngineVCL::SetAppConnString(BSTR connString) {
    return Do([&](TEngineCore&) { GlobalVariants().SetVariable(kAppConnStringVariable, TextOf(connString)); });
}

HRESULT TQVRptEngineVCL::SetRelation(BSTR masterName, BSTR detailName, BSTR relation, std::int32_t* errCode) {
    return Attempt(errCode, kErrorGeneral, [&](TEngineCore& core) {
        Relate(core.ReportToChange(), TextOf(masterName), TextOf(detailName), TextOf(relation));
    });
}

HRESULT TQVRptEngineVCL::ClearRelations(std::int32_t* errCode) {
    return Attempt(errCode, kErrorGeneral, [](TEngineCore& core) {
        for (const auto& item : core.ReportToChange().DataSets->Items()) {
            // This is the same test that Relate makes before it links, so a master source on
            // another kind of data set is left alone.
            if (TDataSet* dataSet = item->DataSet(); dataSet && dataSet->AcceptsHostRelation()) {
                dataSet->SetMasterSource(nullptr);
            }
        }
    });
}

HRESULT TQVRptEngineVCL::SetFieldLabels(BSTR dataSetName, BSTR fieldNames, BSTR labels, std::int32_t* errCode) {
    return Attempt(errCode, kErrorReport, [&](TEngineCore& core) {
        core.ReportToChange().SetFieldDisplayLabels(TextOf(dataSetName), TextOf(fieldNames), TextOf(labels));
    });
}

HRESULT TQVRptEngineVCL::LoadJSONData(BSTR json, std::int32_t* errCode) {
    return Attempt(errCode, kErrorGeneral, [&](TEngineCore& core) {
        // The report is asked for outside ImportJSON, so a refusal because it is busy isn't
        // reported as malformed JSON.
        TQvCustDataBuilder& tables = *core.ReportToChange().CustomData;
        ImportJSON([&] { LoadJSONTables(tables, WideOf(json)); });
    });
}

HRESULT TQVRptEngineVCL::LoadJSONTable(BSTR tableName, BSTR json, std::int32_t* errCode) {
    return Attempt(errCode, kErrorGeneral, [&](TEngineCore& core) {
        TQvCustDataBuilder& tables = *core.ReportToChange().CustomData;
        // The qualifier is needed: inside this member the plain name would find the member itself,
        // not the import function.
        ImportJSON([&] { qv::LoadJSONTable(tables, TextOf(tableName), WideOf(json)); });
    });
}

HRESULT TQVRptEngineVCL::Get_DataBuilder(IQvDataBuilder** value) {
    return Give(value, &TEngineCore::DataBuilder);
}

HRESULT TQVRptEngineVCL::Get_GlobalDataBuilder(IQvDataBuilder** value) {
    return Give(value, &TEngineCore::GlobalDataBuilder);
}

}  // namespace qv
