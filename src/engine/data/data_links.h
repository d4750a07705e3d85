// How data objects and the lookup control refer to one another: by name in templates and in the inspector.
#pragma once

#include "model/control.h"
#include "model/property_table.h"
#include "platform/data/data_set.h"

namespace qv {

/// The data set of the data object that the name means to the user, or none.
TDataSet* FindDataSetByName(const TQvView& user, const TText& name);
/// The name to store for a link; empty for none.
TText DataSetDisplayName(const TDataSet* dataSet);

/// The names of the controls and data objects in the user's document that `accept` takes, sorted.
TStringList SortedComponentNames(const TQvView& user, const std::function<bool(const TQvControl&)>& accept);
/// The names of all data sets there but the user's own.
TStringList OtherDataSetNames(const TQvView& user);

/// The names of the fields that the data set has at the moment.
TStringList DataSetGetFieldList(const TDataSet* dataSet);
/// The same, but a closed data set without persistent fields is asked for its columns, which may raise.
TStringList AvailableFieldNames(TDataSet& dataSet);

/// Lists a property whose choices are texts that are also its values. A failure to get them offers none.
void AddChoiceProperty(TQvPropTable& table, const TText& name, std::function<TStringList(const TQvView&)> choices);

/// Tells the designer, if there is one, that the report has changed.
void MarkReportModified();

/// Closes a data set until the end of the scope. It stays closed when it can no longer be opened.
class [[nodiscard]] TClosedScope {
public:
    explicit TClosedScope(TDataSet& dataSet);
    ~TClosedScope();
    TClosedScope(const TClosedScope&) = delete;
    TClosedScope& operator=(const TClosedScope&) = delete;

private:
    TDataSet& FDataSet;
    bool FWasActive;
};

/// For where a database that is out of reach must not stop the work; whoever needs the records meets the failure.
void OpenIfPossible(TDataSet& dataSet);

}  // namespace qv
