// The automation faces that an engine hands out for the objects of its report. See facade.h for how long they work.
#pragma once

#include "engine/automation/facade.h"
#include "qvreport/engine.h"

namespace qv {

class TQvCustDataBuilder;
class TQvModifyLogList;
class TQvPreviewOptions;
class TQvReport;
class TQvReportLine;
class TQvView;

TRef<IQvDataBuilder> MakeFacade(const TEngineLife& life, TQvCustDataBuilder& builder);
TRef<IQvEnginePreviewOptions> MakeFacade(const TEngineLife& life, TQvPreviewOptions& options);
TRef<IQvReportPage> MakeFacade(const TEngineLife& life, TQvReport& page);
TRef<IQvReportRow> MakeFacade(const TEngineLife& life, TQvReportLine& row);
TRef<IQvModifyLog> MakeFacade(const TEngineLife& life, TQvModifyLogList& log);
/// None unless the view is a cell.
TRef<IQvReportCell> MakeCellFacade(const TEngineLife& life, TQvView* view);

}  // namespace qv
