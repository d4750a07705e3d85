// How a report binds itself to a printer and a paper.
#include "model/print/printer.h"
#include "model/report.h"
#include "platform/prompts.h"

namespace qv {

namespace {

void SelectPrinter(TQvReport& report, int index) {
    // The name follows the index, so if the printer refuses the index with an exception, the
    // report keeps its old PrinterName.
    Printer().SetPrinterIndex(index);
    report.PrinterName = Printer().PrinterNames()[index];
}

// Picks an index by rank: the virtual printer if the system has none, then the host's printer,
// then the report's own, then the spooler's current one. A host name that is empty or not
// installed leads to the default printer, not to the report's own.
int ChoosePrinter(const TQvReport& report) {
    const TQVPrinter& printer = Printer();
    if (!printer.HasSystemPrinters()) {
        return printer.VirtualPrinterIndex();
    }
    // The virtual printer counts as not installed here, so naming it leads to a fallback. An
    // unknown name stays negative.
    const auto installed = [&printer](const TText& name) {
        const int index = printer.PrinterNames().IndexOf(name);
        return index != printer.VirtualPrinterIndex() ? index : -1;
    };
    if (report.HostPrinter) {
        const int named = report.HostPrinter->IsEmpty() ? -1 : installed(*report.HostPrinter);
        return named >= 0 ? named : Spooler().DefaultPrinterIndex();
    }
    const int named = installed(report.PrinterName);
    return named >= 0 && !report.UseDefaultPrinter ? named : Spooler().PrinterIndex();
}

bool HasPaperOf(const TQVPrinter& printer, const TQvReport& report) {
    return printer.PaperCode() == report.PaperSize && printer.BinCode() == report.PaperBin &&
           printer.GetPaperSize() == TSize{report.PaperWidth, report.PaperHeight} &&
           printer.Landscape() == (report.Orientation == TPrinterOrientation::poLandscape);
}

}  // namespace

// Returns false when the printer refused the paper code and the size was set as custom paper
// instead. The page's own fields change only after the printer has taken one of the two, so an
// exception from the second attempt leaves them as they were.
bool TQvReport::SetPaper(int code, int width, TPrinterOrientation orientation, int bin, int height) {
    TQVPrinter& printer = Printer();
    const bool landscape = orientation == TPrinterOrientation::poLandscape;
    bool accepted = true;
    try {
        printer.SetPrinterInfo(code, width, height, bin, landscape, false);
    } catch (const EPrinterError&) {
        printer.SetPrinterInfo(printer.CustomPaperCode(), width, height, kDefaultBin, landscape, false);
        accepted = false;
    }
    printer.FillPrnInfo(PrinterState);

    // Whoever names only a standard paper leaves its size to the printer.
    const TSize size = width == 0 && height == 0 ? printer.GetPaperSize() : TSize{width, height};
    // PaperSize keeps the requested code even after the fallback, while orientation and bin are
    // read back from the printer.
    PaperSize = code;
    PaperWidth = size.Width;
    PaperHeight = size.Height;
    Orientation = printer.Landscape() ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait;
    PaperBin = IsDefaultBin(bin) ? kNoPaperBin : printer.BinCode();
    // The pixel sizes and margins derive from the paper fields, so this must come after them.
    UpdatePixelSize();
    return accepted;
}

bool TQvReport::SetPrinter(int previousIndex, int index) {
    try {
        SelectPrinter(*this, index);
        Printer().ForgetPaper();
        return true;
    } catch (const EError&) {
        ShowWarning("打印机设置错误!");
        // Going back can throw as well, and that exception reaches the caller.
        SelectPrinter(*this, previousIndex);
        return false;
    }
}

bool TQvReport::SetPrinterByName(const TText& name) {
    const TStringList& names = Printer().PrinterNames();
    const int index = names.IndexOf(name);
    const int previous = names.IndexOf(PrinterName);
    // An unknown name gives false without a warning. If the report's own printer is no longer
    // listed, the current one serves as the way back.
    return index >= 0 && SetPrinter(previous >= 0 ? previous : Printer().PrinterIndex(), index);
}

void TQvReport::ApplyPrinterSettings() {
    TQVPrinter& printer = Printer();
    // The printer is settled before the paper, because the paper check below compares against
    // whichever printer is then selected.
    if (const int chosen = ChoosePrinter(*this); chosen != printer.PrinterIndex()) {
        SetPrinter(printer.PrinterIndex(), chosen);
    } else if (chosen != printer.VirtualPrinterIndex() && chosen != Spooler().PrinterIndex()) {
        // A print dialog that led to no job has left the spooler on another printer.
        printer.SetPrinterIndex(chosen);
    }
    if (!HasPaperOf(printer, *this)) {
        SetPaper(PaperSize, PaperWidth, Orientation, PaperBin, PaperHeight);
    }
}

}  // namespace qv
