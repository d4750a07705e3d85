/*
 * Connects report objects to data sets by name, and offers names of data sets and fields as
 * choices for properties. It also holds the helpers that close a data set for a while and reopen
 * it.
 */
#include "engine/data/data_links.h"

#include <algorithm>

#include "model/designer_link.h"
#include "model/report_context.h"
#include "platform/data/sql/sql_data_set.h"

namespace qv {
namespace {

// Null for a null control, for one that is no TQvNonVisual and for one without a data set, so
// callers need no checks of their own.
TDataSet* DataSetOf(const TQvControl* control) {
    const auto* object = dynamic_cast<const TQvNonVisual*>(control);
    return object ? object->DataSet() : nullptr;
}

}  // namespace

TDataSet* FindDataSetByName(const TQvView& user, const TText& name) {
    return DataSetOf(FindComponentByPath(user.Report, name));
}

TText DataSetDisplayName(const TDataSet* dataSet) {
    return dataSet ? dataSet->Name : TText();
}

TStringList SortedComponentNames(const TQvView& user, const std::function<bool(const TQvControl&)>& accept) {
    // An object that is not on a page yet falls back to the current report; without that one too
    // the list is empty.
    const TQvReport* page = user.Report ? user.Report : CurReport();
    const TStringList found = page ? GetComponentNames(*page, accept) : TStringList();
    std::vector<TText> names(found.begin(), found.end());
    std::ranges::sort(names, [](const TText& left, const TText& right) { return CompareText(left, right) < 0; });
    return TStringList(std::move(names));
}

TStringList OtherDataSetNames(const TQvView& user) {
    return SortedComponentNames(user, [&](const TQvControl& other) { return &other != &user && DataSetOf(&other); });
}

TStringList DataSetGetFieldList(const TDataSet* dataSet) {
    TStringList names;
    for (int i = 0; dataSet && i < dataSet->FieldCount(); ++i) {
        names.Add(dataSet->Field(i).FieldName());
    }
    return names;
}

TStringList AvailableFieldNames(TDataSet& dataSet) {
    TStringList names = DataSetGetFieldList(&dataSet);
    // Only an SQL data set without fields is asked for its definitions; fields that exist already
    // are taken as they are.
    if (auto* source = dynamic_cast<TSqlDataSet*>(&dataSet); source && names.IsEmpty()) {
        source->UpdateFieldDefs();
        for (const TFieldDef& def : source->FieldDefs) {
            names.Add(def.Name);
        }
    }
    return names;
}

void AddChoiceProperty(TQvPropTable& table, const TText& name, std::function<TStringList(const TQvView&)> choices) {
    // The function is moved into the lambda, because the table calls it long after this call has
    // returned.
    table.AddEnumProperty(name, [choices = std::move(choices)](const TQvObject& object) {
        try {
            return TQvEnumItems{choices(static_cast<const TQvView&>(object)), {}};
        } catch (const EError&) {
            // A failing lookup gives an empty list of choices, so the property can still be shown.
            return TQvEnumItems();
        }
    });
}

void MarkReportModified() {
    if (TQvDesigner* designer = CurrentDesigner()) {
        designer->SetModified(true);
    }
}

// FWasActive is read in the initializer list, before the body closes the data set; afterwards it
// would be false.
TClosedScope::TClosedScope(TDataSet& dataSet) : FDataSet(dataSet), FWasActive(dataSet.Active()) {
    dataSet.Close();
}

TClosedScope::~TClosedScope() {
    if (FWasActive) {
        // A destructor must not throw, hence the variant that swallows a failed opening.
        OpenIfPossible(FDataSet);
    }
}

void OpenIfPossible(TDataSet& dataSet) {
    try {
        dataSet.Open();
    } catch (const std::exception&) {
        // It stays closed.
    }
}

}  // namespace qv
