// Everything a host needs to use libqvreport.so:
//
//   TRef<IClassFactory> factory;
//   DllGetClassObject(CLSID_QvWebClientView, IClassFactory::kIid, factory.OutVoid());
//   TRef<IQvWebClientView> viewer;
//   factory->CreateInstance(nullptr, IQvWebClientView::kIid, viewer.OutVoid());
//   TRef<IQvRptEngine> engine;
//   viewer->Get_ReportEngine(engine.Out());
//
// All calls belong on one thread, the one that runs the host's user interface.
#pragma once

#include "qvreport/automation.h"
#include "qvreport/controls.h"
#include "qvreport/data_builder.h"
#include "qvreport/engine.h"
#include "qvreport/host.h"
#include "qvreport/ref.h"
#include "qvreport/report_parts.h"
#include "qvreport/type_info.h"
#include "qvreport/types.h"
