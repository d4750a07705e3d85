// The designer control, QvReportDesigner.
#pragma once

#include "qvreport/ref.h"

namespace qv {

TRef<IDispatch> CreateDesignerControl();

}  // namespace qv
