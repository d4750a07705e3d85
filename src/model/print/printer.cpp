/*
 * Keeps the selected printer with its papers, its bins and the paper in force. A real printer's
 * values are read from the spooler, the virtual one's come from the built-in table. SetPrinterInfo
 * stores a request and passes it on through SetSettings; a real device is then read back, so the
 * fields hold what the driver made of the request. Sizes are kept in tenths of a millimetre until
 * FillPrnInfo turns them into print units.
 */
#include "model/print/printer.h"

#include <algorithm>
#include <cstdlib>

#include "platform/rounding.h"

namespace qv {

namespace {

constexpr double kTenthsPerInch = 254;
constexpr int kVirtualMargin = 50;  // 0.1 mm
constexpr int kSizeTolerance = 1;   // 0.1 mm

constexpr std::size_t kMaxPapers = 256;
constexpr std::size_t kMaxPaperNameSize = 64;
constexpr std::size_t kMaxBins = 64;
constexpr std::size_t kMaxBinNameSize = 24;

constexpr const char* kDefaultBinName = "默认方式";

void AppendChoices(const std::vector<TPrinterChoice>& choices, std::size_t maxCount, std::size_t maxNameSize,
                   TStringList& names, std::vector<int>& codes) {
    // Each name is added together with its code, so one index serves both lists, also when the
    // list is cut at maxCount.
    for (std::size_t i = 0; i < std::min(choices.size(), maxCount); ++i) {
        names.Add(TText(choices[i].Name).Truncated(maxNameSize));
        codes.push_back(choices[i].Code);
    }
}

int IndexOr(const std::vector<int>& codes, int code, int fallback) {
    const auto found = std::ranges::find(codes, code);
    return found == codes.end() ? fallback : static_cast<int>(found - codes.begin());
}

int ToPrintUnits(int length, double unitsPerInch) {
    // An inch has about 91.63 print units, so the A4 width of 2100 tenths of a millimetre gives
    // 2100 * 91.63 / 254 = 757.5, rounded to 758.
    return RoundEven(length * kPrintUnitsPerInch / unitsPerInch);
}

TSize ToPrintUnits(TSize size, TPoint dpi) {
    return {ToPrintUnits(size.Width, dpi.X), ToPrintUnits(size.Height, dpi.Y)};
}

bool IsNear(int left, int right) {
    // Widened to 64 bits so that the subtraction cannot overflow. 2100 and 2101 count as equal,
    // 2100 and 2102 do not.
    return std::abs(std::int64_t{left} - right) <= kSizeTolerance;
}

}  // namespace

TQVPrinter::TQVPrinter() {
    ListBuiltInPapers();
}

void TQVPrinter::AssignPrinter(TSpooler& spooler) {
    *this = TQVPrinter();
    FSpooler = &spooler;
    for (const QString& name : spooler.PrinterNames()) {
        FPrinterNames.Add(TText(name));
    }
    // Added last, so that the real printers keep the indexes they have in the spooler, to which
    // SetPrinterIndex passes them unchanged.
    FPrinterNames.Add("虚拟打印机");
    try {
        SetPrinterIndex(HasSystemPrinters() ? spooler.PrinterIndex() : VirtualPrinterIndex());
    } catch (const EPrinterError&) {
        SetPrinterIndex(VirtualPrinterIndex());
    }
}

void TQVPrinter::SetPrinterIndex(int index) {
    if (index < 0 || index >= FPrinterNames.Count()) {
        throw EListError(index);
    }
    // Set before the test, because IsVirtual compares this index.
    FPrinterIndex = index;
    if (IsVirtual()) {
        SetSettings();
    } else {
        FSpooler->SetPrinterIndex(index);
        GetSettings();
    }
}

void TQVPrinter::GetSettings() {
    // A failed read selects the printer again and is tried once more; a second failure reaches the
    // caller.
    try {
        ReadDevice();
    } catch (const EPrinterError&) {
        FSpooler->SetPrinterIndex(FPrinterIndex);
        ReadDevice();
    }
}

void TQVPrinter::ReadDevice() {
    const TDeviceMode mode = FSpooler->DeviceMode();
    const TPageGeometry geometry = FSpooler->Geometry();
    ReadPapers();
    ReadBins();
    FPaperCode = mode.PaperCode;
    // Pixels become tenths of a millimetre: 2480 pixels at 300 dpi are 2480 * 254 / 300 = 2099.7,
    // kept as 2100.
    FPaperSize = {RoundEven(geometry.Physical.Width * kTenthsPerInch / geometry.Dpi.X),
                  RoundEven(geometry.Physical.Height * kTenthsPerInch / geometry.Dpi.Y)};
    FLandscape = mode.Landscape;
    FBinCode = mode.BinCode;
}

void TQVPrinter::ReadPapers() {
    const std::vector<TPrinterChoice> papers = FSpooler->Papers();
    FPaperNames.Clear();
    FPaperCodes.clear();
    AppendChoices(papers, kMaxPapers, kMaxPaperNameSize, FPaperNames, FPaperCodes);
    // Lookups take the first match, so if the driver already lists this code, a second entry with
    // it would never be found.
    const bool isUserCodeTaken = std::ranges::find(FPaperCodes, kPaperCodeUser) != FPaperCodes.end();
    FPaperNames.Add("自定义纸张");
    FPaperCodes.push_back(isUserCodeTaken ? kPaperCodeAlternateUser : kPaperCodeUser);
}

void TQVPrinter::ReadBins() {
    const std::vector<TPrinterChoice> bins = FSpooler->Bins();
    FBinNames = {kDefaultBinName};
    FBinCodes = {kDefaultBin};
    AppendChoices(bins, kMaxBins, kMaxBinNameSize, FBinNames, FBinCodes);
}

void TQVPrinter::ListBuiltInPapers() {
    FPaperNames.Clear();
    FPaperCodes.clear();
    for (const TPaperInfo& paper : BuiltInPapers()) {
        FPaperNames.Add(paper.Name);
        FPaperCodes.push_back(paper.Code);
    }
    FBinNames = {kDefaultBinName};
    FBinCodes = {kDefaultBin};
}

void TQVPrinter::SetSettings() {
    if (IsVirtual()) {
        ApplyToVirtualPrinter();
    } else {
        ApplyToDevice();
    }
}

void TQVPrinter::ApplyToVirtualPrinter() {
    ListBuiltInPapers();
    // The index is valid for the table because the lists were just refilled from it in the same
    // order. A code known only to a real printer leads to the custom size, which keeps the stored
    // measurements.
    const TPaperInfo& paper = BuiltInPapers()[GetPaperIndex(FPaperCode)];
    if (paper.Code != kPaperCodeUser) {
        FPaperSize = FLandscape ? TSize{paper.Height, paper.Width} : TSize{paper.Width, paper.Height};
    }
}

void TQVPrinter::ApplyToDevice() {
    // Starts from the device's present mode, so whatever is not set here stays as it is, including
    // the bin when the default one is asked for.
    TDeviceMode mode = FSpooler->DeviceMode();
    mode.PaperCode = FPaperCode;
    mode.CustomSize = IsCustomPaper(FPaperCode) ? std::optional(FPaperSize) : std::nullopt;
    mode.Landscape = FLandscape;
    if (!IsDefaultBin(FBinCode)) {
        mode.BinCode = FBinCode;
    }
    try {
        FSpooler->SetDeviceMode(mode);
    } catch (const EPrinterError&) {
        GetSettings();  // the refused paper must not pass for the current one
        throw;
    }
    GetSettings();
}

void TQVPrinter::SetPrinterInfo(int paperCode, int width, int height, int bin, bool landscape, bool force) {
    // While a job prints, the request is dropped even with force, which only skips the comparison.
    if ((FSpooler && FSpooler->IsPrinting()) || (!force && IsEqualSettings(paperCode, width, height, bin, landscape))) {
        return;
    }
    FPaperCode = paperCode;
    FPaperSize = {width, height};
    FBinCode = bin;
    FLandscape = landscape;
    SetSettings();
}

bool TQVPrinter::IsEqualSettings(int paperCode, int width, int height, int bin, bool landscape) const {
    if (paperCode != FPaperCode || landscape != FLandscape) {
        return false;
    }
    // Custom sizes are compared by measurements, since their code alone says nothing about them.
    // For other papers the bin decides, and a request for the default bin fits whichever bin is
    // current.
    if (IsCustomPaperCode(paperCode)) {
        return IsNear(width, FPaperSize.Width) && IsNear(height, FPaperSize.Height);
    }
    return bin == FBinCode || IsDefaultBin(bin);
}

int TQVPrinter::GetPaperIndex(int code) const {
    return IndexOr(FPaperCodes, code, FPaperNames.Count() - 1);
}

int TQVPrinter::GetBinIndex(int code) const {
    return IndexOr(FBinCodes, code, 0);
}

bool TQVPrinter::IsCustomPaper(int code) const {
    // On a printer whose driver took kPaperCodeUser for its own paper, the last code is the
    // alternate one, so kPaperCodeUser then counts as a standard paper and is sent without a size.
    return code == kPaperCodeAlternateUser || code == CustomPaperCode();
}

int TQVPrinter::CustomPaperCode() const {
    return FPaperCodes.back();
}

void TQVPrinter::FillPrnInfo(TPageMetrics& metrics) const {
    if (IsVirtual()) {
        const int margin = ToPrintUnits(kVirtualMargin, kTenthsPerInch);
        metrics.Physical = {ToPrintUnits(FPaperSize.Width, kTenthsPerInch),
                            ToPrintUnits(FPaperSize.Height, kTenthsPerInch)};
        metrics.Offset = {margin, margin};
        // Upright A4 is 758 by 1071 units with margins of 18, which leaves 722 by 1035.
        metrics.Printable = {metrics.Physical.Width - 2 * margin, metrics.Physical.Height - 2 * margin};
        return;
    }
    const TPageGeometry geometry = FSpooler->Geometry();
    metrics.DevicePhysical = geometry.Physical;
    metrics.Physical = ToPrintUnits(geometry.Physical, geometry.Dpi);
    metrics.DeviceOffset = geometry.Offset;
    metrics.Offset = {ToPrintUnits(geometry.Offset.X, geometry.Dpi.X), ToPrintUnits(geometry.Offset.Y, geometry.Dpi.Y)};
    metrics.DevicePrintable = geometry.Printable;
    metrics.Printable = ToPrintUnits(geometry.Printable, geometry.Dpi);
}

bool& NoPrinterFlag() {
    static bool flag = false;
    return flag;
}

TQVPrinter& Printer() {
    static TQVPrinter printer;
    static TWeakRef<TSpooler> bound;
    // Binds again when Spooler() returns another object than last time. The reference is noted
    // after AssignPrinter, so if that raises, the next call tries again.
    if (TSpooler& spooler = Spooler(); bound != &spooler) {
        printer.AssignPrinter(spooler);
        bound = &spooler;
    }
    return printer;
}

}  // namespace qv
