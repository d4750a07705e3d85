// TKindPage: the controls for the settings that only one kind of cell has.
#pragma once

#include <QWidget>

namespace qv {

class TQvReportCell;

class TKindPage : public QWidget {
public:
    /// Shows the cell's settings, or the kind's defaults for a cell of another kind.
    virtual void Load(const TQvReportCell& /*cell*/) {}
    /// The cell is of the page's kind.
    virtual void Store(TQvReportCell& /*cell*/) const {}
    /// For what must win over the settings that all kinds share; it runs after those were written.
    virtual void StoreLast(TQvReportCell& /*cell*/) const {}
};

/// The page of the cell class of that name, for a layout that takes it over; none when the kind has no page.
TKindPage* NewKindPage(const char* className);

}  // namespace qv
