// The printers of the CUPS print server.
#pragma once

#include "platform/print/pdf_spooler.h"

namespace qv {

// Outside code reaches the private overrides through TPdfSpooler's virtual functions, not through
// this type, so a signature changed here must be changed in the base class too.
class TSystemSpooler final : public TPdfSpooler {
public:
    std::optional<TPrintRange> AskPrintRange(int pageCount) override;

private:
    TPrinterList ListPrinters() override;
    TCapabilities QueryPrinter(const QString& name) override;
    std::optional<QPageLayout> LayOutPaper(const QString& name, const QPageSize& paper,
                                           QPageLayout::Orientation orientation) override;
    void Submit(const TFinishedJob& job) override;
};

}  // namespace qv
