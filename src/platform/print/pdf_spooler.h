// A spooler that draws each job into a temporary PDF file and hands it over when it is complete, so that an aborted
// job never reaches a printer. A subclass says which printers there are and takes the files.
//
// Only plain values are kept between jobs, so the object may outlive the application.
#pragma once

#include <memory>

#include <QList>
#include <QPageLayout>
#include <QPageSize>

#include "platform/print/spooler.h"

namespace qv {

class TPdfSpooler : public TSpooler {
public:
    TPdfSpooler();
    ~TPdfSpooler() override;

    QStringList PrinterNames() override;
    int PrinterIndex() override;
    void SetPrinterIndex(int index) override;
    int DefaultPrinterIndex() override;

    std::vector<TPrinterChoice> Papers() override;
    std::vector<TPrinterChoice> Bins() override;
    TDeviceMode DeviceMode() override;
    void SetDeviceMode(const TDeviceMode& mode) override;
    TPageGeometry Geometry() override;

    bool IsPrinting() const override;
    void BeginDoc(const QString& title) override;
    void NewPage() override;
    TCanvas& Canvas() override;
    void EndDoc() override;
    void Abort() noexcept override;

protected:
    struct TPrinterList {
        QStringList Names;
        QString DefaultName;
    };
    struct TCapabilities {
        QList<QPageSize> Papers;
        QPageSize DefaultPaper;
        std::vector<TPrinterChoice> Bins;
    };
    struct TFinishedJob {
        QString PrinterName;
        QString Title;
        QString FileName;  ///< gone when Submit returns
        QPageSize Paper;
        QString BinName;  ///< empty for the printer's default
    };

    virtual TPrinterList ListPrinters() = 0;
    virtual TCapabilities QueryPrinter(const QString& name) = 0;
    /// The paper with the margins that the printer cannot reach; none when the printer does not take it.
    virtual std::optional<QPageLayout> LayOutPaper(const QString& name, const QPageSize& paper,
                                                   QPageLayout::Orientation orientation) = 0;
    virtual void Submit(const TFinishedJob& job) = 0;

private:
    struct TDevice;
    struct TJob;

    void ListPrintersOnce();
    TDevice& Device();
    TJob& Job();
    std::unique_ptr<TDevice> OpenDevice(const QString& name);
    void ApplyMode(TDevice& device, const TDeviceMode& mode, const QPageSize& paper);

    std::optional<QStringList> FNames;
    int FIndex = 0;
    int FDefaultIndex = 0;             // when the printers were listed
    std::unique_ptr<TDevice> FDevice;  // of the current printer, opened on first use
    std::unique_ptr<TJob> FJob;
};

}  // namespace qv
