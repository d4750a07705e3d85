// The engine's members that write the prepared pages to a file or a stream.
#include "engine/automation/host_streams.h"
#include "engine/automation/rpt_engine.h"
#include "export/pdf/export_pdf.h"
#include "export/xls/export_xls.h"

namespace qv {
namespace {

constexpr auto kNotPrepared = "没有报表数据,请先调用PrepareReport生成报表";

}  // namespace

HRESULT TQVRptEngineVCL::SavePreparedReport(BSTR fileName) {
    return Do([&](TEngineCore& core) {
        // ReportToOutput raises for a busy report before the pages are counted. With no pages the
        // lambda returns normally and leaves the reason in LastError, as this member has no error
        // code to give back.
        if (core.ReportToOutput().PreparedPageCount() == 0) {
            LastError() = {kErrorGeneral, kNotPrepared};
        } else if (!TQVQvrRW(core.Report).SaveToFile(WideOf(fileName))) {
            // The writer reports failure by returning false, which has to be turned into an
            // exception here or the call would count as done.
            throw EAutomationError(E_FAIL);
        }
    });
}

HRESULT TQVRptEngineVCL::SavePreparedReportToStream(IQvNetStream* stream, std::int32_t* errCode) {
    return Attempt(errCode, kErrorGeneral, [&](TEngineCore& core) {
        if (core.ReportToOutput().PreparedPageCount() == 0) {
            // Here there is an error code, so the same condition is raised and left to Attempt.
            throw EError(kNotPrepared);
        }
        // The proxy is a local object around the host's stream, so it serves this one save and is
        // gone when the lambda ends.
        TQvProxyStream proxy(stream);
        TQVQvrRW(core.Report).SaveToStream(proxy);
    });
}

HRESULT TQVRptEngineVCL::ExportToExcel(BSTR fileName) {
    // The report is an argument of the exporter's constructor, so a busy report raises before an
    // exporter exists.
    return Do([&](TEngineCore& core) { TQVExportXls(core.ReportToOutput()).Export(WideOf(fileName)); });
}

HRESULT TQVRptEngineVCL::ExportToExcelEx(BSTR fileName, std::int32_t fromPage, std::int32_t toPage,
                                         std::int32_t pictureMode, VARIANT_BOOL multiSheet, VARIANT_BOOL officeFormat,
                                         VARIANT_BOOL showProgress, VARIANT_BOOL openAfterExport,
                                         std::int32_t* errCode) {
    return Attempt(errCode, kErrorExport, [&](TEngineCore& core) {
        TQVExportXls(core.ReportToOutput())
            .ExportTo(WideOf(fileName), fromPage, toPage, pictureMode, multiSheet, officeFormat, showProgress,
                      openAfterExport);
    });
}

HRESULT TQVRptEngineVCL::ExportToPDF(BSTR fileName) {
    return Do([&](TEngineCore& core) { TQVExportPDF(core.ReportToOutput()).Export(WideOf(fileName)); });
}

HRESULT TQVRptEngineVCL::ExportToPDFEx(BSTR fileName, std::int32_t fromPage, std::int32_t toPage, VARIANT_BOOL compress,
                                       VARIANT_BOOL showProgress, VARIANT_BOOL openAfterExport) {
    return Do([&](TEngineCore& core) {
        // ExportTo takes showProgress before compress, while this member receives them the other
        // way round. Both have the same type here, so the compiler wouldn't notice a swap.
        TQVExportPDF(core.ReportToOutput())
            .ExportTo(WideOf(fileName), fromPage, toPage, showProgress, compress, openAfterExport);
    });
}

}  // namespace qv
