// The system's printers, of which one is current, and the one print job that may be open.
//
// Papers and bins go by the standard printer codes that templates store (9 is A4). Asking the print server is slow,
// so Spooler() is for printing and page setup only.
#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/errors.h"
#include "platform/geometry.h"
#include "platform/weak_ref.h"

namespace qv {

class TCanvas;

class EPrinterError : public EError {
public:
    using EError::EError;
};

inline constexpr int kPaperCodeA4 = 9;
/// A paper that is given by its size.
inline constexpr int kPaperCodeUser = 256;

/// A paper or a bin that a printer offers.
struct TPrinterChoice {
    int Code = 0;
    QString Name;
};

/// The settings with which the next job prints.
struct TDeviceMode {
    int PaperCode = kPaperCodeA4;
    /// In 0.1 mm, as oriented. When given, it holds over the code.
    std::optional<TSize> CustomSize;
    bool Landscape = false;
    int BinCode = 0;
};

/// The sheet in device pixels, as oriented.
struct TPageGeometry {
    TSize Physical;
    TPoint Offset;  ///< of the printable area
    TSize Printable;
    TPoint Dpi;
};

/// What the user chose in the print dialog. Pages count from 1.
struct TPrintRange {
    int FromPage = 1;
    int ToPage = 1;
    int Copies = 1;
};

/// Every operation that needs a printer raises EPrinterError when there is none or when it refuses.
class TSpooler : public TTrackable {
public:
    virtual ~TSpooler() = default;

    virtual QStringList PrinterNames() = 0;
    /// At first the system's default printer.
    virtual int PrinterIndex() = 0;
    virtual void SetPrinterIndex(int index) = 0;
    /// The system's default printer as it is now, which may have changed since the printers were listed.
    virtual int DefaultPrinterIndex() = 0;

    virtual std::vector<TPrinterChoice> Papers() = 0;
    virtual std::vector<TPrinterChoice> Bins() = 0;
    virtual TDeviceMode DeviceMode() = 0;
    virtual void SetDeviceMode(const TDeviceMode& mode) = 0;
    virtual TPageGeometry Geometry() = 0;

    /// The print dialog, in which the user may also make another printer current; none when it is cancelled.
    virtual std::optional<TPrintRange> AskPrintRange(int pageCount) = 0;

    virtual bool IsPrinting() const = 0;
    /// Opens a job, and its first page.
    virtual void BeginDoc(const QString& title) = 0;
    virtual void NewPage() = 0;
    /// The printable area of the open page, in device pixels; valid until the page ends.
    virtual TCanvas& Canvas() = 0;
    virtual void EndDoc() = 0;
    /// Drops the open job, if there is one.
    virtual void Abort() noexcept = 0;
};

/// The installed spooler; by default the system's.
TSpooler& Spooler();
/// Installs a spooler, which is not owned (null: the default again), and returns the one installed before.
TSpooler* InstallSpooler(TSpooler* spooler);

}  // namespace qv
