// The engine's members that prepare the report, show it and print it.
#include "engine/automation/rpt_engine.h"
#include "model/print/printer.h"
#include "platform/print/spooler.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

/// The report only warns when no printer is installed; the host is told that nothing was printed.
void RequirePrinter() {
    if (!Printer().HasSystemPrinters()) {
        throw EError("未安装打印机");
    }
}

}  // namespace

HRESULT TQVRptEngineVCL::PrepareReport(std::int32_t* errCode) {
    return Attempt(errCode, kErrorReport, [](TEngineCore& core) { core.ReportToPrepare().Prepare(); });
}

HRESULT TQVRptEngineVCL::GetPageCount(std::int32_t* count) {
    // The count is read without a state check, so a host may also ask while the report is busy.
    return Give(count, [](TEngineCore& core) { return core.Report.PreparedPageCount(); });
}

HRESULT TQVRptEngineVCL::Get_ShowProgress(VARIANT_BOOL* value) {
    return Give(value, [](TEngineCore& core) { return core.Report.PreviewOptions.ShowProgress; });
}

HRESULT TQVRptEngineVCL::Set_ShowProgress(VARIANT_BOOL value) {
    // VARIANT_TRUE is -1, but a host may pass 1. Comparing with VARIANT_FALSE takes both as true.
    return Do([&](TEngineCore& core) { core.Report.PreviewOptions.ShowProgress = value != VARIANT_FALSE; });
}

HRESULT TQVRptEngineVCL::Get_HideProgress(VARIANT_BOOL* value) {
    // HideProgress has no state of its own; it is the reverse of ShowProgress, so the two can't
    // disagree.
    return Give(value, [](TEngineCore& core) { return !core.Report.PreviewOptions.ShowProgress; });
}

HRESULT TQVRptEngineVCL::Set_HideProgress(VARIANT_BOOL value) {
    // The value is reversed on the way: VARIANT_TRUE becomes VARIANT_FALSE for Set_ShowProgress,
    // and 0 becomes VARIANT_TRUE.
    return Set_ShowProgress(ToVariantBool(value == VARIANT_FALSE));
}

HRESULT TQVRptEngineVCL::Get_PreviewOptions(IQvEnginePreviewOptions** value) {
    return Give(value, &TEngineCore::PreviewOptions);
}

HRESULT TQVRptEngineVCL::PreviewReport() {
    return Do([](TEngineCore& core) {
        TQvReport& report = core.ReportToPrepare();
        // Unlike the other members without an error code, this one leaves the reason of a failed preparation, as
        // PrepareReport does: the preparation runs while the window is open, and has shown its failure only there.
        const TScopeExit keepReason([&report] {
            if (const std::exception_ptr failure = report.PreviewPrepareFailure) {
                // This can run while the rethrow below is unwinding the stack. The failure is
                // therefore thrown and caught within ErrorCodeOf; an exception that left the
                // guard's destructor at that point would end the program.
                ErrorCodeOf(kErrorReport, [&failure] { std::rethrow_exception(failure); });
            }
        });
        report.ShowPreview(/*forcePrepare=*/true);
        // ShowPreview returns normally even if the preparation failed, so the stored failure is
        // raised again to make the call itself fail.
        if (report.PreviewPrepareFailure) {
            std::rethrow_exception(report.PreviewPrepareFailure);
        }
    });
}

HRESULT TQVRptEngineVCL::DesignReport(VARIANT_BOOL* result) {
    return Give(result, [](TEngineCore& core) { return core.ReportToReplace().DesignReport(); });
}

HRESULT TQVRptEngineVCL::SetPrinter(BSTR printerName, std::int32_t* errCode) {
    return Attempt(errCode, kErrorGeneral, [&](TEngineCore& core) {
        const QString name = WideOf(printerName);
        // An empty name skips the lookup. Case is ignored in the comparison, but the name is
        // stored below as the host spelled it.
        if (!name.isEmpty() && !Spooler().PrinterNames().contains(name, Qt::CaseInsensitive)) {
            throw EError("打印机不存在");
        }
        // Both names are set after the check, so an unknown printer leaves the earlier choice in
        // place.
        core.Report.PrinterName = TText(name);
        core.Report.HostPrinter = TText(name);
        // Success also wipes the reason that an earlier failure left behind.
        LastError() = {};
    });
}

HRESULT TQVRptEngineVCL::SelectPrinter(BSTR printerName, VARIANT_BOOL* result) {
    return Give(result, [&](TEngineCore& core) {
        TQvReport& report = core.Report;
        const bool selected = report.SetPrinterByName(TextOf(printerName));
        if (selected) {
            // The name is taken from the report after the selection, not from the host's text. If
            // the selection fails, HostPrinter keeps its earlier value and the host gets false
            // instead of an error.
            report.HostPrinter = report.PrinterName;
        }
        return selected;
    });
}

HRESULT TQVRptEngineVCL::SetPaper(std::int32_t paperCode, std::int32_t width, std::int32_t height,
                                  std::int32_t orientation, VARIANT_BOOL* result) {
    using enum TPrinterOrientation;
    // Just the low byte decides: 1 and 257 give landscape, 0 and 256 give portrait.
    const bool landscape = static_cast<std::uint8_t>(orientation) != 0;
    return Give(result, [&](TEngineCore& core) {
        // The order differs from this member's own parameters: orientation and bin come between
        // width and height.
        return core.ReportToChange().SetPaper(paperCode, width, landscape ? poLandscape : poPortrait, /*bin=*/0,
                                              height);
    });
}

HRESULT TQVRptEngineVCL::PrintReport() {
    return Do([](TEngineCore& core) {
        core.ReportToPrepare().PrintReport();
        // The check follows the report's own call, so the report gives its warning first and the
        // host gets the error after it. A report that refuses to prepare raises before the printer
        // is looked at.
        RequirePrinter();
    });
}

HRESULT TQVRptEngineVCL::Print() {
    return PrintReport();
}

HRESULT TQVRptEngineVCL::PrintPages(std::int32_t fromPage, std::int32_t toPage, std::int32_t copies) {
    return Do([&](TEngineCore& core) {
        // Here the check comes first, so a missing printer is reported even when the report is
        // busy, and PrintPages isn't reached.
        RequirePrinter();
        core.ReportToOutput().PrintPages(fromPage, toPage, copies);
    });
}

HRESULT TQVRptEngineVCL::PrintWithDialog() {
    return Do([](TEngineCore& core) {
        core.ReportToPrepare().PrintWithDialog();
        // As in PrintReport, the printer is checked after the report has had its turn.
        RequirePrinter();
    });
}

HRESULT TQVRptEngineVCL::PrintDoubleSide(VARIANT_BOOL odd) {
    return Do([&](TEngineCore& core) {
        RequirePrinter();
        core.ReportToOutput().PrintOddEven(odd != VARIANT_FALSE);
    });
}

HRESULT TQVRptEngineVCL::ShowDoubleSidePrintDialog() {
    return Do([](TEngineCore& core) { core.ReportToOutput().ShowDoubleSidePrint(); });
}

}  // namespace qv
