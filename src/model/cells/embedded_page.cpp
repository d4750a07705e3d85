/*
 * The sub-page takes the top report's data before preparing itself, while guards hold the outer
 * report and object.
 */
#include "model/cells/embedded_page.h"

#include "model/report.h"
#include "model/report_context.h"

namespace qv {

void PrepareEmbeddedPage(TQvReport& subPage, const TQvReport& host) {
    const TCurReportGuard currentReport(CurReport());
    const TCurrentObjectGuard currentObject(CurrentObject());
    subPage.ShareDataOf(host.TopReport());
    subPage.PrepareReport();
}

}  // namespace qv
