// Every figure is a ratio of two measurements made in the same run, so that it means the same on any machine.
// Each label states the aim.
#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "export/export.h"
#include "export/export_manager.h"
#include "export/registration.h"
#include "jobs.h"
#include "model/data/json_import.h"
#include "model/registration.h"
#include "model/report.h"
#include "platform/application.h"
#include "platform/files.h"
#include "process.h"

namespace bench {
namespace {

using namespace qv;
using TJobMaker = TJob (*)(int records);

constexpr int kRecords = 20'000;
/// About as many as one .xls sheet holds.
constexpr int kSheetRecords = 60'000;
constexpr int kInvoiceRecords = 12;

/// The best times of two things, measured in turns so that a busy machine slows both alike.
std::pair<double, double> BestTimes(int turns, const std::function<double()>& first,
                                    const std::function<double()>& second) {
    std::pair best(std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    for (int turn = 0; turn < turns; ++turn) {
        best.first = std::min(best.first, first());
        best.second = std::min(best.second, second());
    }
    return best;
}

double SecondsOf(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A job's files in a folder of their own, for the example host to render.
class THostedJob {
public:
    explicit THostedJob(const TJob& job) {
        WriteFile(File("job.qpt"), job.Template);
        WriteFile(File("job.json"), job.Json);
    }

    QString File(const QString& name) const { return FFolder.filePath(name); }

    /// The page store is set by a file beside the host, so the host moves here.
    void UseFileStore() {
        QFile::copy(FHost, File("qvdemo"));
        FHost = File("qvdemo");
        WriteFile(File("QVReport.ini"), "[Prepare]\nStore=file\n");
    }

    TCost Render(const QString& output) const {
        return RunProcess(FHost, {"render", File("job.qpt"), File("job.json"), File(output)});
    }

private:
    QTemporaryDir FFolder;
    QString FHost = HostFolder() + "qvdemo";
};

/// A program that makes the same document without us; it is given the number of records and its output file.
struct TYardstick {
    QString Program;
    QStringList Arguments;
};

TYardstick QtYardstick() {
    return {HostFolder() + "qvyardstick", {}};
}

/// Our scripts run by the system's Python, which has the Debian packages that they import.
template <const char* kScript>
TYardstick PythonYardstick() {
    return {"/usr/bin/python3", {"-X", "utf8", QString(QV_BENCH_DIR "/") + kScript}};
}

constexpr char kBareXlsWriter[] = "ledger_xls.py";
constexpr char kPdfLibrary[] = "ledger_pdf.py";

void AgainstYardstick(benchmark::State& state, TJobMaker make, int records, const char* output,
                      TYardstick (*yardstick)(), const char* aim) {
    const THostedJob job(make(records));
    const TYardstick other = yardstick();
    const QStringList yardstickArguments =
        other.Arguments + QStringList{QString::number(records), job.File("yardstick" + FileExtension(output))};
    for ([[maybe_unused]] auto iteration : state) {
        TCost cost;
        const auto [ours, theirs] = BestTimes(
            records == kRecords ? 3 : 15, [&] { return (cost = job.Render(output)).Seconds; },
            [&] { return RunProcess(other.Program, yardstickArguments).Seconds; });
        state.SetIterationTime(ours);
        state.counters["ratio"] = ours / theirs;
        state.counters["peak_MiB"] = cost.PeakMiB;
        state.counters["file_MB"] = static_cast<double>(QFileInfo(job.File(output)).size()) / 1e6;
    }
    state.SetLabel(aim);
}

void Prepare(TQvReport& report, const TJob& job) {
    TMemoryStream stream(job.Template);
    report.LoadFromStream(stream);
    LoadJSONTables(*report.CustomData, QString::fromUtf8(job.Json));
    report.Prepare();
}

/// The small job runs ten times against the large one once. Spans of the same length meet the same load on a shared
/// machine, where the best of a few short spans slips between disturbances more often than the best of long ones.
void ReportGrowth(benchmark::State& state, const std::function<double()>& small, const std::function<double()>& large) {
    constexpr int kGrowth = 10;
    const auto smallTenTimes = [&small] {
        double seconds = 0;
        for (int run = 0; run < kGrowth; ++run) {
            seconds += small();
        }
        return seconds;
    };
    for ([[maybe_unused]] auto iteration : state) {
        const auto [tenSmall, tenfold] = BestTimes(3, smallTenTimes, large);
        state.SetIterationTime(tenfold);
        state.counters["ratio"] = tenfold / (tenSmall / kGrowth);
    }
    state.SetLabel("aim: ratio <= 12");
}

void TenfoldPrepare(benchmark::State& state, TJobMaker make) {
    const auto timer = [make](int records) {
        return [job = make(records)] {
            TQvReport report;
            return SecondsOf([&] { Prepare(report, job); });
        };
    };
    ReportGrowth(state, timer(kRecords), timer(10 * kRecords));
}

void TenfoldExport(benchmark::State& state, const char* pattern) {
    const QTemporaryDir folder;
    const auto timer = [&](int records) {
        const auto report = std::make_shared<TQvReport>();
        Prepare(*report, ListJob(records));
        return [&folder, report, pattern] {
            const std::unique_ptr<TQvExport> filter = GetExportItem(ExportManager(), pattern).ExportClass(*report);
            filter->SetShowProgress(false);
            // The base's Export is the page loop without the filter's dialog.
            return SecondsOf([&] { filter->TQvExport::Export(folder.filePath("out" + FileExtension(pattern))); });
        };
    };
    ReportGrowth(state, timer(kSheetRecords / 10), timer(kSheetRecords));
}

void FileStore(benchmark::State& state) {
    THostedJob job(ListJob(10 * kRecords));
    for ([[maybe_unused]] auto iteration : state) {
        const TCost inMemory = job.Render("out.qvr");
        job.UseFileStore();
        const TCost inFiles = job.Render("out.qvr");
        state.SetIterationTime(inFiles.Seconds);
        state.counters["peak_MiB"] = inFiles.PeakMiB;
        state.counters["peak_ratio"] = inFiles.PeakMiB / inMemory.PeakMiB;
    }
    state.SetLabel("200,000 records within 1,024 open files; peak against the memory store's");
}

template <class Function, class... Arguments>
void Add(const char* name, Function function, Arguments... arguments) {
    benchmark::RegisterBenchmark(name, function, arguments...)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void AddAll() {
    Add("Yardstick/pdf", AgainstYardstick, ListJob, kRecords, "out.pdf", QtYardstick,
        "aim: ratio <= 0.7, 200 MiB, 2 MB");
    Add("Yardstick/pdf_library", AgainstYardstick, ListJob, kRecords, "out.pdf", PythonYardstick<kPdfLibrary>,
        "aim: ratio <= 0.5 against a PDF library");
    Add("Yardstick/xls", AgainstYardstick, ListJob, kRecords, "out.xls", QtYardstick, "aim: ratio <= 0.7");
    Add("Yardstick/xls_writer", AgainstYardstick, ListJob, kRecords, "out.xls", PythonYardstick<kBareXlsWriter>,
        "aim: ratio <= 1.05 against a bare BIFF8 writer");
    Add("Yardstick/one_page", AgainstYardstick, InvoiceJob, kInvoiceRecords, "out.pdf", QtYardstick,
        "aim: ratio <= 1.5");
    Add("Tenfold/list", TenfoldPrepare, ListJob);
    Add("Tenfold/few_groups", TenfoldPrepare, FewGroupsJob);
    Add("Tenfold/many_groups", TenfoldPrepare, ManyGroupsJob);
    Add("Tenfold/master_detail", TenfoldPrepare, MasterDetailJob);
    Add("Tenfold/cross_tab", TenfoldPrepare, CrossTabJob);
    Add("Tenfold/xls", TenfoldExport, "*.xls");
    Add("Tenfold/html", TenfoldExport, "*.html");
    Add("Tenfold/rtf", TenfoldExport, "*.rtf");
    Add("FileStore", FileStore);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qv::EnsureApplication();
    qv::RegisterModel();
    qv::RegisterExports();
    bench::AddAll();
    benchmark::RunSpecifiedBenchmarks();
}
