// TQVPrinter keeps the printer and the paper that reports print with. Beside the system's printers it lists a virtual
// one, which stands for no device and offers the built-in papers.
#pragma once

#include <vector>

#include "model/print/page_metrics.h"
#include "model/print/papers.h"
#include "platform/geometry.h"
#include "platform/string_list.h"

namespace qv {

/// The bin code for the driver's own choice; only the low 16 bits of a bin code count.
inline constexpr int kDefaultBin = -1;

constexpr bool IsDefaultBin(int code) {
    return (code & 0xFFFF) == 0xFFFF;
}

class TQVPrinter {
public:
    TQVPrinter();

    /// Starts over on the spooler's current printer, or on the virtual one when there is none or it does not answer.
    /// The spooler is not owned.
    void AssignPrinter(TSpooler& spooler);

    /// The system's printers, then the virtual one.
    const TStringList& PrinterNames() const { return FPrinterNames; }
    int PrinterIndex() const { return FPrinterIndex; }
    int VirtualPrinterIndex() const { return FPrinterNames.Count() - 1; }
    bool HasSystemPrinters() const { return FPrinterNames.Count() > 1; }
    /// Selects a printer and reads its lists; raises when it does not answer.
    void SetPrinterIndex(int index);

    // Names and codes run parallel. The last paper is the custom size, the first bin the default one.
    const TStringList& PaperNames() const { return FPaperNames; }
    const std::vector<int>& PaperCodes() const { return FPaperCodes; }
    const TStringList& BinNames() const { return FBinNames; }
    const std::vector<int>& BinCodes() const { return FBinCodes; }
    /// The index of the custom size for a code that is not listed.
    int GetPaperIndex(int code) const;
    /// 0 for a code that is not listed.
    int GetBinIndex(int code) const;
    bool IsCustomPaper(int code) const;
    int CustomPaperCode() const;

    int PaperCode() const { return FPaperCode; }
    /// In 0.1 mm, as oriented.
    TSize GetPaperSize() const { return FPaperSize; }
    bool Landscape() const { return FLandscape; }
    int BinCode() const { return FBinCode; }

    /// Applies a paper, unless a job is printing; raises when the printer refuses it.
    void SetPrinterInfo(int paperCode, int width, int height, int bin, bool landscape, bool force);
    bool IsEqualSettings(int paperCode, int width, int height, int bin, bool landscape) const;
    /// Notes the custom size as current without applying it, so that a report's standard paper is applied anew.
    void ForgetPaper() { FPaperCode = CustomPaperCode(); }
    /// The virtual printer leaves the device sizes as they are.
    void FillPrnInfo(TPageMetrics& metrics) const;

    /// Reads the lists and settings of the current real printer.
    void GetSettings();
    /// Applies the stored paper, orientation and bin to the current printer.
    void SetSettings();

private:
    bool IsVirtual() const { return !HasSystemPrinters() || FPrinterIndex == VirtualPrinterIndex(); }
    void ReadDevice();
    void ReadPapers();
    void ReadBins();
    void ListBuiltInPapers();
    void ApplyToVirtualPrinter();
    void ApplyToDevice();

    TSpooler* FSpooler = nullptr;
    TStringList FPrinterNames;
    int FPrinterIndex = 0;
    TStringList FPaperNames;
    std::vector<int> FPaperCodes;
    TStringList FBinNames;
    std::vector<int> FBinCodes;
    int FPaperCode = kPaperCodeA4;
    TSize FPaperSize;
    bool FLandscape = false;
    int FBinCode = kDefaultBin;
};

/// The wrapper of the process, bound to Spooler(). The first call asks the print server, which is slow: creating,
/// loading, preparing and exporting a report never come here.
TQVPrinter& Printer();

/// Set when a report was to be printed and the system had no printer.
bool& NoPrinterFlag();
/// False, after a warning, when the system has no printer.
bool CheckForPrinter();

}  // namespace qv
