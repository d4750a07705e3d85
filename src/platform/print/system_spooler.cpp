/*
 * Connects the PDF spooler to the system's printers: Qt names the printers, papers and margins and
 * shows the print dialog, while CUPS lists the bins and takes the finished file. Printers are
 * looked up again by name for each query, and FindPrinter raises EPrinterError for one that Qt
 * does not know. The bin names that QueryBins reads return through the base class's EndDoc to
 * Submit, which passes them to the server unchanged.
 */
#include "platform/print/system_spooler.h"

#include <algorithm>
#include <memory>

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cups/cups.h>

#include "platform/application.h"
#include "platform/prompts.h"
#include "platform/scope_guard.h"
#include "platform/system_library.h"

namespace qv {

namespace {

/// The codes below this one name the standard bins, which the server's keywords do not map onto.
constexpr int kFirstOwnBinCode = 256;

/// The print server's client library, loaded by the first call that needs it.
class TCups {
public:
    static TCups& Library() {
        static TCups cups;
        return cups;
    }

private:
    TSystemLibrary<EPrinterError> FLibrary{"cups", 2, "无法加载打印系统"};

public:
    QV_LIBRARY_FUNCTION(GetNamedDest, cupsGetNamedDest);
    QV_LIBRARY_FUNCTION(CopyDestInfo, cupsCopyDestInfo);
    QV_LIBRARY_FUNCTION(FindDestSupported, cupsFindDestSupported);
    QV_LIBRARY_FUNCTION(FreeDestInfo, cupsFreeDestInfo);
    QV_LIBRARY_FUNCTION(FreeDests, cupsFreeDests);
    QV_LIBRARY_FUNCTION(IppGetCount, ippGetCount);
    QV_LIBRARY_FUNCTION(IppGetString, ippGetString);
    QV_LIBRARY_FUNCTION(AddOption, cupsAddOption);
    QV_LIBRARY_FUNCTION(FreeOptions, cupsFreeOptions);
    QV_LIBRARY_FUNCTION(PrintFile, cupsPrintFile);
    QV_LIBRARY_FUNCTION(LastErrorString, cupsLastErrorString);
};

QPrinterInfo FindPrinter(const QString& name) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) {
        throw EPrinterError("找不到打印机: " + name);
    }
    return info;
}

std::vector<TPrinterChoice> QueryBins(const QString& name) {
    TCups& cups = TCups::Library();
    cups_dest_t* const destination = cups.GetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
    // A destination that the server does not return costs only the choice of bins.
    if (!destination) {
        return {};
    }
    cups_dinfo_t* const info = cups.CopyDestInfo(CUPS_HTTP_DEFAULT, destination);
    const TScopeExit release([&] {
        cups.FreeDestInfo(info);
        cups.FreeDests(1, destination);
    });
    ipp_attribute_t* const sources = cups.FindDestSupported(CUPS_HTTP_DEFAULT, destination, info, CUPS_MEDIA_SOURCE);
    const int count = cups.IppGetCount(sources);
    std::vector<TPrinterChoice> bins;
    bins.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The code is the position in the server's list, so the third keyword gets 258. A stored
        // standard code, below 256, matches none of these, and EndDoc then leaves the bin to the
        // printer's default.
        bins.push_back({kFirstOwnBinCode + i, QString::fromUtf8(cups.IppGetString(sources, i, nullptr))});
    }
    return bins;
}

}  // namespace

TPdfSpooler::TPrinterList TSystemSpooler::ListPrinters() {
    EnsureApplication();
    const QStringList names = QPrinterInfo::availablePrinterNames();
    return {names, names.isEmpty() ? QString() : QPrinterInfo::defaultPrinterName()};
}

TPdfSpooler::TCapabilities TSystemSpooler::QueryPrinter(const QString& name) {
    const QPrinterInfo info = FindPrinter(name);
    const QPageSize paper = info.defaultPageSize();
    // A queue without a driver names no papers.
    return {info.supportedPageSizes(), paper.isValid() ? paper : QPageSize(QPageSize::A4), QueryBins(name)};
}

std::optional<QPageLayout> TSystemSpooler::LayOutPaper(const QString& name, const QPageSize& paper,
                                                       QPageLayout::Orientation orientation) {
    QPrinter printer(FindPrinter(name));
    printer.setPageOrientation(orientation);
    if (!printer.setPageSize(paper)) {
        return std::nullopt;
    }
    const QPageLayout layout = printer.pageLayout();
    // Built anew with the smallest margins the printer allows, so that the paint rectangle is the
    // whole printable area and not the one within its preset margins. The margins are in the
    // layout's units, which must go with them.
    return QPageLayout(paper, orientation, layout.minimumMargins(), layout.units());
}

void TSystemSpooler::Submit(const TFinishedJob& job) {
    TCups& cups = TCups::Library();
    cups_option_t* options = nullptr;
    int count = 0;
    // AddOption may move the array as it grows, so the guard holds both variables by reference and
    // frees their final state.
    const TScopeExit release([&] { cups.FreeOptions(count, options); });
    const auto add = [&](const char* option, const QString& value) {
        count = cups.AddOption(option, value.toUtf8().constData(), count, &options);
    };
    add(CUPS_MEDIA, job.Paper.key());
    // The pages are already laid out for this sheet, so scaling them to fit would shift and shrink
    // the print.
    add("print-scaling", "none");
    // The server maps a bin onto a driver's tray only when it is given inside the media collection.
    if (!job.BinName.isEmpty()) {
        add("media-col", "{" CUPS_MEDIA_SOURCE "=" + job.BinName + "}");
    }
    // The result is the job's number, or 0 on failure. The call sends the file's contents before
    // it returns, so the temporary file may go afterwards.
    if (cups.PrintFile(job.PrinterName.toUtf8().constData(), QFile::encodeName(job.FileName).constData(),
                       job.Title.toUtf8().constData(), count, options) == 0) {
        throw EPrinterError("打印失败: " + QString::fromUtf8(cups.LastErrorString()));
    }
}

std::optional<TPrintRange> TSystemSpooler::AskPrintRange(int pageCount) {
    const QStringList names = PrinterNames();
    // value() gives an empty name when there are no printers, so FindPrinter raises EPrinterError
    // where at() would fail.
    QPrinter printer(FindPrinter(names.value(PrinterIndex())));
    QPrintDialog dialog(&printer);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, pageCount);
    dialog.setFromTo(1, pageCount);
    if (!ShowModal(dialog)) {
        return std::nullopt;
    }
    // The index is sought in the base class's own list, as SetPrinterIndex expects. A printer not
    // in it leaves the current one, and choosing the same one keeps its paper settings.
    if (const auto chosen = names.indexOf(printer.printerName()); chosen >= 0) {
        SetPrinterIndex(static_cast<int>(chosen));
    }
    TPrintRange range{1, pageCount, printer.copyCount()};
    // A first page of 0 means that no range was set, and all pages print. Of 12 pages, 3 to 20
    // becomes 3 to 12.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        range.FromPage = printer.fromPage();
        range.ToPage = std::min(printer.toPage(), pageCount);
    }
    return range;
}

}  // namespace qv
