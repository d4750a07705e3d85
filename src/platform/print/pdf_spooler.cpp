/*
 * Draws a print job into a temporary PDF and passes the finished file to the subclass's Submit.
 * Printer names, the current index and the opened device are filled in on first use and outlive
 * the jobs. Device() opens the current printer; ApplyMode alone stores its mode, together with the
 * page layout that LayOutPaper gave for it. BeginDoc copies that layout into a new job, and
 * NewPage, Canvas and EndDoc then work on FJob and throw when it is null.
 */
#include "platform/print/pdf_spooler.h"

#include <algorithm>
#include <utility>

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include "platform/graphics/painter_canvas.h"
#include "platform/rounding.h"

namespace qv {

namespace {

constexpr int kDeviceDpi = 1200;
constexpr double kTenthsPerMillimetre = 10;
constexpr double kTenthsPerInch = 254;

struct TPaper {
    int Code;
    QPageSize Size;
};

/// Papers that have no standard code, or share one, are numbered from just above the user-defined paper.
std::vector<TPaper> NumberPapers(const QList<QPageSize>& sizes) {
    std::vector<TPaper> papers;
    int ownCode = kPaperCodeUser;
    for (const QPageSize& size : sizes) {
        // Of two sizes that both report 9, the first keeps 9 and the second gets an own number,
        // 257 at the earliest: the increment comes before the use, which leaves 256 free for
        // papers given by size.
        const int code = size.windowsId();
        const bool isStandard =
            code > 0 && code < kPaperCodeUser && std::ranges::find(papers, code, &TPaper::Code) == papers.end();
        papers.push_back({isStandard ? code : ++ownCode, size});
    }
    return papers;
}

int CodeOfSize(const std::vector<TPaper>& papers, const QPageSize& size) {
    const auto paper = std::ranges::find_if(papers, [&](const TPaper& p) { return p.Size.isEquivalentTo(size); });
    return paper == papers.end() ? kPaperCodeUser : paper->Code;
}

QPageSize SizeOfMode(const std::vector<TPaper>& papers, const TDeviceMode& mode) {
    if (mode.CustomSize) {
        // A custom size comes as oriented, but the layout turns the paper itself, so a landscape
        // size is turned back first: 2970 x 2100 becomes 210 x 297 mm. ExactMatch keeps Qt from
        // putting a nearly equal standard paper in its place.
        const QSizeF size = QSizeF(mode.CustomSize->Width, mode.CustomSize->Height) / kTenthsPerMillimetre;
        return QPageSize(mode.Landscape ? size.transposed() : size, QPageSize::Millimeter, {}, QPageSize::ExactMatch);
    }
    const auto paper = std::ranges::find(papers, mode.PaperCode, &TPaper::Code);
    // An unknown code gives an invalid size, which ApplyMode refuses.
    return paper == papers.end() ? QPageSize() : paper->Size;
}

TPageGeometry GeometryOf(const QPageLayout& layout) {
    const TRect printable = TRect::FromQt(layout.paintRectPixels(kDeviceDpi));
    // The layout's own pixel sizes pass through whole points, which is too coarse for sizes in 0.1 mm.
    const QSizeF sheet =
        layout.pageSize().size(QPageSize::Millimeter) * (kTenthsPerMillimetre * kDeviceDpi / kTenthsPerInch);
    const QSizeF oriented = layout.orientation() == QPageLayout::Landscape ? sheet.transposed() : sheet;
    // Upright A4 gives 210 * 47.244 = 9921 by 297 * 47.244 = 14031 pixels; landscape swaps the
    // two.
    return {.Physical = {RoundHalfUp(oriented.width()), RoundHalfUp(oriented.height())},
            .Offset = printable.TopLeft(),
            .Printable = printable.Size(),
            .Dpi = {kDeviceDpi, kDeviceDpi}};
}

}  // namespace

struct TPdfSpooler::TDevice {
    QString Name;
    std::vector<TPaper> Papers;
    std::vector<TPrinterChoice> Bins;
    TDeviceMode Mode;
    QPageLayout Layout;
};

// Each member works on the one before it, so the order must stay: destruction runs backwards, and
// the file, which deletes itself from disk, goes last.
struct TPdfSpooler::TJob {
    QTemporaryFile File;
    QPdfWriter Writer{&File};
    QPainter Painter;
    std::optional<TPainterCanvas> Canvas;
};

TPdfSpooler::TPdfSpooler() = default;

TPdfSpooler::~TPdfSpooler() = default;

void TPdfSpooler::ListPrintersOnce() {
    if (!FNames) {
        const TPrinterList list = ListPrinters();
        FNames = list.Names;
        // A default that is not listed gives -1, raised to 0 here. An empty list gives 0 too, so
        // Device() checks for that.
        FIndex = std::max(0, static_cast<int>(list.Names.indexOf(list.DefaultName)));
        FDefaultIndex = FIndex;
    }
}

QStringList TPdfSpooler::PrinterNames() {
    ListPrintersOnce();
    return *FNames;
}

int TPdfSpooler::PrinterIndex() {
    ListPrintersOnce();
    return FIndex;
}

int TPdfSpooler::DefaultPrinterIndex() {
    ListPrintersOnce();
    // A default that was installed since is not in the list.
    const qsizetype index = FNames->indexOf(ListPrinters().DefaultName);
    return index >= 0 ? static_cast<int>(index) : FDefaultIndex;
}

void TPdfSpooler::SetPrinterIndex(int index) {
    ListPrintersOnce();
    if (index == FIndex) {
        return;
    }
    if (IsPrinting()) {
        throw EPrinterError("打印机正在打印");
    }
    // Opened before the index moves, so that a printer that fails to open leaves the old device
    // and index together.
    FDevice = OpenDevice(CheckedAt(*FNames, index));
    FIndex = index;
}

std::unique_ptr<TPdfSpooler::TDevice> TPdfSpooler::OpenDevice(const QString& name) {
    TCapabilities capabilities = QueryPrinter(name);
    auto device = std::make_unique<TDevice>();
    device->Name = name;
    device->Papers = NumberPapers(capabilities.Papers);
    device->Bins = std::move(capabilities.Bins);
    TDeviceMode mode;
    mode.PaperCode = CodeOfSize(device->Papers, capabilities.DefaultPaper);
    // Passes the default paper itself, because one that is missing from the list could not be
    // found again by its code.
    ApplyMode(*device, mode, capabilities.DefaultPaper);
    return device;
}

void TPdfSpooler::ApplyMode(TDevice& device, const TDeviceMode& mode, const QPageSize& paper) {
    const auto orientation = mode.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    const auto layout = paper.isValid() ? LayOutPaper(device.Name, paper, orientation) : std::nullopt;
    if (!layout) {
        throw EPrinterError("打印机不支持该纸张");
    }
    // Reached only with a layout, so a refused paper leaves the former mode and layout in force.
    device.Mode = mode;
    device.Layout = *layout;
}

TPdfSpooler::TDevice& TPdfSpooler::Device() {
    if (!FDevice) {
        if (PrinterNames().isEmpty()) {
            throw EPrinterError("未安装打印机");
        }
        FDevice = OpenDevice(FNames->at(FIndex));
    }
    return *FDevice;
}

std::vector<TPrinterChoice> TPdfSpooler::Papers() {
    std::vector<TPrinterChoice> papers;
    for (const TPaper& paper : Device().Papers) {
        papers.push_back({paper.Code, paper.Size.name()});
    }
    return papers;
}

std::vector<TPrinterChoice> TPdfSpooler::Bins() {
    return Device().Bins;
}

TDeviceMode TPdfSpooler::DeviceMode() {
    return Device().Mode;
}

void TPdfSpooler::SetDeviceMode(const TDeviceMode& mode) {
    TDevice& device = Device();
    ApplyMode(device, mode, SizeOfMode(device.Papers, mode));
}

TPageGeometry TPdfSpooler::Geometry() {
    return GeometryOf(Device().Layout);
}

bool TPdfSpooler::IsPrinting() const {
    return FJob != nullptr;
}

void TPdfSpooler::BeginDoc(const QString& title) {
    if (IsPrinting()) {
        throw EPrinterError("打印机正在打印");
    }
    auto job = std::make_unique<TJob>();
    job->Writer.setResolution(kDeviceDpi);
    // Device() also makes sure that FDevice is set, on which the error messages and EndDoc rely.
    // The layout must precede begin, which starts the first page.
    job->Writer.setPageLayout(Device().Layout);
    job->Writer.setTitle(title);
    if (!job->File.open() || !job->Painter.begin(&job->Writer)) {
        throw EPrinterError("无法开始打印: " + FDevice->Name);
    }
    FJob = std::move(job);
}

TPdfSpooler::TJob& TPdfSpooler::Job() {
    if (!FJob) {
        throw EPrinterError("打印任务没有开始");
    }
    return *FJob;
}

void TPdfSpooler::NewPage() {
    Job().Canvas.reset();
    if (!FJob->Writer.newPage()) {
        throw EPrinterError("打印失败: " + FDevice->Name);
    }
}

TCanvas& TPdfSpooler::Canvas() {
    TJob& job = Job();
    return job.Canvas ? *job.Canvas : job.Canvas.emplace(job.Painter);
}

void TPdfSpooler::EndDoc() {
    Job().Canvas.reset();
    // Leaving FJob at once closes the job even if a step below throws. The file lives until this
    // function returns, so Submit can still read it.
    const std::unique_ptr<TJob> job = std::move(FJob);
    // The PDF is complete only after end() and flush(), and Submit gets it by name; error() also
    // catches an earlier failed write.
    if (!job->Painter.end() || !job->File.flush() || job->File.error() != QFile::NoError) {
        throw EPrinterError("打印失败: " + FDevice->Name);
    }
    const auto bin = std::ranges::find(FDevice->Bins, FDevice->Mode.BinCode, &TPrinterChoice::Code);
    Submit({.PrinterName = FDevice->Name,
            .Title = job->Writer.title(),
            .FileName = job->File.fileName(),
            .Paper = FDevice->Layout.pageSize(),
            .BinName = bin == FDevice->Bins.end() ? QString() : bin->Name});
}

void TPdfSpooler::Abort() noexcept {
    FJob.reset();
}

}  // namespace qv
