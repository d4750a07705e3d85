/*
 * Gives names their values by trying one kind of holder after another, so the order of the
 * branches decides what a name means when several holders share it. ParserGetValue starts with
 * data fields and reads from the report it is given; AssignName starts with script variables, uses
 * the current report and does not write to fields. Field lookups pass through a cache in
 * FindFieldReference, which must be checked against the data names stamp before any pointer in it
 * is used.
 */
#include "model/binding/name_resolution.h"

#include <unordered_map>

#include <QDialog>

#include "model/data/data_list.h"
#include "model/data/variants.h"
#include "model/report.h"
#include "model/report_context.h"
#include "model/script_binding.h"
#include "platform/application.h"

namespace qv {
namespace {

// A null in a string field reads as empty text, while a null in any other field stays null.
TVariant ValueOf(const TFieldReference& reference) {
    if (reference.AsDisplayText) {
        return reference.Field->DisplayText();
    }
    TVariant value = reference.Field->Value();
    return value.IsNull() && reference.Field->IsString() ? TVariant(TText()) : std::move(value);
}

TQvVarItem* FindReportVariable(const TQvReport* report, const TText& name) {
    return report ? report->Variants->FindVariable(name) : nullptr;
}

/// The object is none unless it has the property.
TQvObjectProperty FindListedProperty(const TText& name) {
    // An object can be found without having the property. Dropping it here lets a lookup go on to
    // the constants, and an assignment go on to create a script variable.
    TQvObjectProperty found = ResolveObjectProperty(name);
    return found.Object && found.Object->FindProperty(found.Property) ? found : TQvObjectProperty();
}

// The names of the page sizes are compared byte for byte, so they must arrive in upper case. An
// open dialog page takes the place of the report; with neither, these names are looked up like any
// other. When nothing matches, the value is not touched.
void GetPageValue(const TQvReport* report, const TText& name, TVariant& value) {
    const TQvReport* page = CurrentDialogPage() ? CurrentDialogPage() : report;
    if (page && name.Bytes() == "PAGEHEIGHT") {
        value = page->PageHeightPx;
    } else if (page && name.Bytes() == "PAGEWIDTH") {
        value = page->PageWidthPx;
    } else if (const int variable = ScriptVariables().IndexOf(name); variable >= 0) {
        value = ScriptVariables().GetValueByIndex(variable);
    } else if (const TQvObjectProperty property = FindListedProperty(name); property.Object) {
        value = property.Object->GetPropValue(property.Property);
    } else if (const int constant = ScriptConstants().IndexOf(name); constant >= 0) {
        value = ScriptConstants().GetValueByIndex(constant);
    }
}

void SetModalResult(const TVariant& value) {
    const TQvReport* page = CurrentDialogPage();
    if (!page || !page->IsDialog() || !page->ActiveDialogForm) {
        return;
    }
    const int result = value.ToInteger();
    // A result of 0 is only stored and the dialog stays open, whereas done() closes it with the
    // result.
    if (result == 0) {
        page->ActiveDialogForm->setResult(result);
    } else {
        page->ActiveDialogForm->done(result);
    }
}

TFieldReference LookUpFieldReference(const TQvDataList& dataSets, const TText& name) {
    const std::size_t point = name.Find('.');
    const TQvDataItem* item = point != TText::npos ? dataSets.FindByDispName(name.Sub(0, point)) : nullptr;
    if (!item) {
        return {};
    }
    // A data set was found, so the name contains a point and back() has a character to read.
    const bool asDisplayText = name.Bytes().back() == '$';
    // For "Orders.Amount$" the point is at 6 and the size is 14, so 14 - 6 - 2 = 6 characters from
    // position 7 give "Amount". Without the "$" the size is 13, and 13 - 6 - 1 gives the same 6.
    const TText fieldName = name.Sub(point + 1, name.Size() - point - (asDisplayText ? 2 : 1));
    return {item->DataSet()->FindFieldByAnyName(fieldName), asDisplayText};
}

}  // namespace

TFieldReference FindFieldReference(const TQvReport* report, const TText& name) {
    // Every record asks for the same few names again. What they found holds until a data set, a field or an entry of a
    // data list changes, which changes the stamp.
    struct TFoundNames {
        const TQvDataList* DataSets = nullptr;
        std::uint64_t Stamp = 0;
        std::unordered_map<TText, TFieldReference> References;
    };
    constexpr std::size_t kMostNames = 4096;
    static TFoundNames found;
    if (!report) {
        return {};
    }
    const TQvDataList& dataSets = *report->DataSets;
    // The cache serves one data list at a time. A different list, a new stamp or 4096 stored names
    // empties it as a whole, so field pointers from an earlier state are gone before the search
    // below.
    if (found.DataSets != &dataSets || found.Stamp != DataNamesStamp() || found.References.size() >= kMostNames) {
        found = {&dataSets, DataNamesStamp(), {}};
    }
    if (const auto known = found.References.find(name); known != found.References.end()) {
        return known->second;
    }
    const TFieldReference reference = LookUpFieldReference(dataSets, name);
    // A failed lookup is stored too, so names that are not fields are also searched for only once.
    // This holds because adding a field changes the stamp.
    found.References.emplace(name, reference);
    return reference;
}

void ParserGetValue(TQvReport* report, const TText& name, TVariant& value) {
    if (const TFieldReference reference = FindFieldReference(report, name); reference.Field) {
        value = ValueOf(reference);
    } else if (const TQvVarItem* variable = FindReportVariable(report, name)) {
        value = variable->Value;
    } else if (!GlobalVariants().GetSystemValue(name, value)) {
        GetPageValue(report, name, value);
        // Raised only for names that are no field, report variable or system value. The handler
        // gets whatever GetPageValue has found and may replace it.
        if (report && report->OnGetValue) {
            report->OnGetValue(name, value);
        }
    }
}

void AssignName(const TText& name, const TVariant& value) {
    // A script variable goes first, and a name that nothing knows becomes one.
    if (ScriptVariables().IndexOf(name) >= 0) {  // NOLINT(bugprone-branch-clone)
        ScriptVariables().SetVariable(name, value);
    } else if (FindReportVariable(CurReport(), name)) {
        CurReport()->Variants->SetVariable(name, value);
    } else if (GlobalVariants().FindVariable(name)) {
        GlobalVariants().SetVariable(name, value);
    } else if (SameText(name, "MODALRESULT")) {
        SetModalResult(value);
    } else if (SameText(name, "PROGRESS")) {
        // The assigned value is not used; the assignment just has pending messages processed.
        ProcessMessages();
    } else if (const TQvObjectProperty property = FindListedProperty(name); property.Object) {
        property.Object->SetPropValue(property.Property, value);
    } else {
        ScriptVariables().SetVariable(name, value);
    }
}

}  // namespace qv
