// The viewer control, QvWebClientView.
#pragma once

#include "qvreport/ref.h"

namespace qv {

TRef<IDispatch> CreateViewerControl();

}  // namespace qv
