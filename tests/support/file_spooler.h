// The spooler while it lives: its printers leave each job as a PDF file in a temporary folder.
#pragma once

#include <optional>
#include <vector>

#include "platform/print/pdf_spooler.h"
#include "support/test_support.h"

namespace qv::test {

/// Every printer takes A4, A5, Letter and custom sizes, has the bins "upper" (1) and "lower" (2), and prints to the
/// edge. The first is the default, until DefaultPrinter says otherwise.
class TFileSpooler : public TPdfSpooler {
public:
    using TPdfSpooler::TFinishedJob;

    explicit TFileSpooler(QStringList printers = {"PDF"});
    ~TFileSpooler() override;
    TFileSpooler(const TFileSpooler&) = delete;
    TFileSpooler& operator=(const TFileSpooler&) = delete;

    /// The answer to the print dialog; none cancels it.
    std::optional<TPrintRange> DialogAnswer;
    /// The printer that the user picks in it, if any.
    std::optional<int> DialogPrinter;
    /// A printer that is listed but does not answer.
    QString BrokenPrinter;
    /// The index of the system's default printer, which may change between jobs.
    int DefaultPrinter = 0;

    std::vector<TFinishedJob> Jobs;
    bool WasAsked = false;

    /// The text of each page of a job as pdftotext reads it, blanks simplified.
    QStringList PageTexts(int job) const;

    std::optional<TPrintRange> AskPrintRange(int pageCount) override;

private:
    TPrinterList ListPrinters() override;
    TCapabilities QueryPrinter(const QString& name) override;
    std::optional<QPageLayout> LayOutPaper(const QString& name, const QPageSize& paper,
                                           QPageLayout::Orientation orientation) override;
    void Submit(const TFinishedJob& job) override;

    QStringList FPrinters;
    TTempFolder FFolder;
    TSpooler* FPrevious;
};

}  // namespace qv::test
