/*
 * Runs a single call by its name. ParserFunction offers it to the function registry first, whose
 * functions see the report through a TReportContext; a call that the registry declines goes to
 * DoFunction, which tries a fixed command table and then an object's method, and after that to the
 * report's event. Inc and Dec use the same name lookup as expressions, and array elements live
 * among the script variables under composed names. Both the context and ParserFunction hold the
 * report by weak reference, because it can be freed while the call runs.
 */
#include "model/binding/call_resolution.h"

#include <unordered_map>

#include "model/binding/name_resolution.h"
#include "model/cell.h"
#include "model/data/data_list.h"
#include "model/report.h"
#include "model/report_context.h"
#include "model/script_binding.h"
#include "script/function_context.h"
#include "script/function_manager.h"

namespace qv {
namespace {

// Made anew for one ParserFunction call. The queries that use FReport test it each time, so once
// the report is freed in mid-call they answer as they do for a null report.
class TReportContext final : public TFunctionContext {
public:
    explicit TReportContext(TQvReport* report) : FReport(report) {}

    TQVParser& Parser() override { return ReportParser(); }
    void AssignVariable(const TText& name, const TVariant& value) override { AssignName(name, value); }
    bool IsDesigning() const override { return FReport && FReport->HasState(kStateDesigning); }

    std::optional<TAggregateSource> FindTable(const TText& name) override {
        TQvDataItem* item = FReport ? FReport->DataSets->FindBound(name) : nullptr;
        if (!item) {
            return std::nullopt;
        }
        const TBookmarkList& order = item->WalkOrder();
        // An empty walk order goes out as a null pointer with position 0, so WalkPosition() is
        // read only when there is an order for it to refer to.
        return TAggregateSource{*item->DataSet(),
                                item->RowList(),
                                item->PageStartMark,
                                item->InStyleWalk,
                                item->PageIsEmpty,
                                item->AggregateCache(),
                                order.IsEmpty() ? nullptr : &order,
                                order.IsEmpty() ? 0 : item->WalkPosition()};
    }

    const TField* FindField(const TText& name) const override { return FindFieldReference(FReport.Get(), name).Field; }

    // Asks the current report, not the one held here. With no current report, every text passes as
    // a data name.
    bool IsDataName(const TText& text) const override {
        return !CurReport() || CurReport()->DataSets->FindDataSet(text);
    }

    bool HasRow(int row) const override { return FReport && FReport->GetRow(row); }

    // A missing page or cell gives no value at all, which callers can tell from a cell that exists
    // and holds a null.
    std::optional<TVariant> CellValue(int row, int column) const override {
        const TQvReport* page = CellPage();
        const TQvReportCell* cell = page ? page->GetCell(row, column) : nullptr;
        return cell ? std::optional(cell->GetValue()) : std::nullopt;
    }

    void SetRowVisible(int row, bool visible) override {
        if (HasRow(row)) {
            FReport->GetRow(row)->SetVisible(visible);
        }
    }

private:
    /// While a report is prepared, cells are read from the page that holds the cell or object being calculated, as
    /// that page stands: it is the page being built, whose rows and values the template does not have.
    const TQvReport* CellPage() const {
        const TQvView* current = CurrentObject();
        const TQvReport* page = current ? current->GetReport() : nullptr;
        // The state is asked of the top report, so a page nested in a report under preparation
        // counts too. At all other times cells are read from the report of the call.
        return page && page->TopReport().HasState(kStatePreparing) ? page : FReport.Get();
    }

    // Evaluating an argument can call the host, which can free the report.
    TWeakRef<TQvReport> FReport;
};

// Holds references only, so it must not outlive the call it describes. What a command writes to
// Result lands directly in the caller's variable.
struct TCall {
    const TVariant& P1;
    const TVariant& P2;
    const TVariant& P3;
    TVariant& Result;
};

// The argument is the variable's name and is not evaluated: Inc(Total) with Total at 4 reads 4 and
// assigns 5. A name that nothing knows becomes a script variable through AssignName.
void AddToVariable(const TVariant& written, int step) {
    const TText name = written.ToText().Trimmed();
    TVariant value;
    ParserGetValue(BoundReport(), name, value);
    AssignName(name, value + step);
}

/// The script variable that holds an element: a[1] and a['1'] are the same one.
TText ElementName(const TText& array, const TVariant& index) {
    // Array "a" with index 1 gives "Arr_a_1". A text index is used as it stands, so a['01'] is a
    // different element, "Arr_a_01".
    return "Arr_" + array + "_" + (index.IsText() ? index.ToText() : TText::Number(index.ToInteger()));
}

/// "Memo1.Memo[2]" indexes a property; the object is none for a plain array.
TQvObjectProperty IndexedProperty(const TText& array) {
    return array.Contains('.') ? ResolveObjectProperty(array) : TQvObjectProperty();
}

// The array name stays unevaluated, while index and value are evaluated before the object is
// looked up: evaluation can call the host, and an object pointer fetched earlier might not survive
// that.
void SetArray(const TCall& call) {
    const TText array = call.P1.ToText();
    const TVariant index = EvaluateArgument(call.P2);
    const TVariant value = EvaluateArgument(call.P3);
    if (const TQvObjectProperty property = IndexedProperty(array); property.Object) {
        property.Object->DoMethod("SETINDEXPROPERTY", property.Property.Upper(), index, value);
    } else {
        ScriptVariables().SetVariable(ElementName(array, index), value);
    }
}

void GetArray(const TCall& call) {
    const TText array = call.P1.ToText();
    const TVariant index = EvaluateArgument(call.P2);
    if (const TQvObjectProperty property = IndexedProperty(array); property.Object) {
        call.Result = property.Object->DoMethod("GETINDEXPROPERTY", property.Property.Upper(), index, TVariant::Null());
    } else {
        call.Result = ScriptVariables().GetVariable(ElementName(array, index));
    }
}

/// For the band commands that stored scripts may hold; styles do the paging.
void Ignore(const TCall& /*call*/) {}

// The keys are upper-case and matched exactly, which relies on the caller having upper-cased the
// name. The table comes first, so a command hides a method of the same name. Methods receive their
// arguments unevaluated, and a name that matches neither leaves Result as it was.
void DoFunction(const TText& name, const TCall& call) {
    static const std::unordered_map<TText, void (*)(const TCall&)> kCommands = {
        {"STOPREPORT", Ignore},
        {"NEWPAGE", Ignore},
        {"NEWCOLUMN", Ignore},
        {"SHOWBAND", Ignore},
        {"INC", [](const TCall& inc) { AddToVariable(inc.P1, 1); }},
        {"DEC", [](const TCall& dec) { AddToVariable(dec.P1, -1); }},
        {"SETARRAY", SetArray},
        {"GETARRAY", GetArray},
    };
    if (const auto command = kCommands.find(name); command != kCommands.end()) {
        command->second(call);
    } else if (const TQvObjectProperty method = ResolveObjectProperty(name); method.Object) {
        call.Result = method.Object->DoMethod(method.Property, call.P1, call.P2, call.P3);
    }
}

}  // namespace

void ParserFunction(TQvReport* report, const TText& name, const TVariant& p1, const TVariant& p2, const TVariant& p3,
                    TVariant& result) {
    // Taken before anything runs, so that the event below is skipped when the call itself has
    // freed the report.
    const TWeakRef<TQvReport> caller = report;
    TReportContext context(report);
    // A call that the registry handles ends here and does not raise OnFunction.
    if (FunctionManager().CallFunction(context, name, p1, p2, p3, result)) {
        return;
    }
    DoFunction(name, {p1, p2, p3, result});
    if (caller && caller->OnFunction) {
        caller->OnFunction(name, p1, p2, p3, result);
    }
}

}  // namespace qv
