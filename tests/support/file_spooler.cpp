/*
 * Takes the place of the installed spooler: jobs handed to Submit are copied into a temporary
 * folder and recorded in Jobs, where PageTexts finds them. The constructor installs it and the
 * destructor reinstalls its predecessor, so nested spoolers must end in reverse order.
 */
#include "support/file_spooler.h"

#include <utility>

#include <QFile>

namespace qv::test {

TFileSpooler::TFileSpooler(QStringList printers) : FPrinters(std::move(printers)), FPrevious(InstallSpooler(this)) {}

TFileSpooler::~TFileSpooler() {
    InstallSpooler(FPrevious);
}

QStringList TFileSpooler::PageTexts(int job) const {
    QStringList pages = QString::fromUtf8(RunTool("pdftotext", {"-layout", Jobs.at(job).FileName, "-"})).split('\f');
    // pdftotext ends each page with a form feed, so two pages split into three parts, the last
    // empty.
    pages.removeLast();
    for (QString& page : pages) {
        page = page.simplified();
    }
    return pages;
}

std::optional<TPrintRange> TFileSpooler::AskPrintRange(int /*pageCount*/) {
    SetPrinterIndex(DialogPrinter.value_or(PrinterIndex()));
    return DialogAnswer;
}

TPdfSpooler::TPrinterList TFileSpooler::ListPrinters() {
    WasAsked = true;
    return {FPrinters, FPrinters.value(DefaultPrinter)};
}

TPdfSpooler::TCapabilities TFileSpooler::QueryPrinter(const QString& name) {
    if (name == BrokenPrinter) {
        throw EPrinterError("no answer");
    }
    const QPageSize a4(QPageSize::A4);
    return {{a4, QPageSize(QPageSize::A5), QPageSize(QPageSize::Letter)}, a4, {{1, "upper"}, {2, "lower"}}};
}

std::optional<QPageLayout> TFileSpooler::LayOutPaper(const QString&, const QPageSize& paper,
                                                     QPageLayout::Orientation orientation) {
    return QPageLayout(paper, orientation, QMarginsF());
}

void TFileSpooler::Submit(const TFinishedJob& job) {
    Jobs.push_back(job);
    // The job is already in the list, so the first file is job1.pdf although its index is 0.
    Jobs.back().FileName = FFolder.File(QString("job%1.pdf").arg(Jobs.size()));
    QFile::copy(job.FileName, Jobs.back().FileName);
}

}  // namespace qv::test
