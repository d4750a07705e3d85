// qvsamples FOLDER writes every sample as NAME.qpt and NAME.json.
#include <cstdlib>
#include <exception>
#include <iostream>

#include <QDir>

#include "model/data/json_import.h"
#include "model/registration.h"
#include "platform/application.h"
#include "platform/files.h"
#include "sample.h"

namespace qv::samples {
namespace {

struct TSample {
    const char* Name;
    void (*Make)(TTemplateBuilder& page, TSampleData& data);
};

constexpr TSample kSamples[] = {
    {"expense_claim", MakeExpenseClaim},   {"sales_ledger", MakeSalesLedger},     {"payroll", MakePayroll},
    {"regional_sales", MakeRegionalSales}, {"delivery_notes", MakeDeliveryNotes},
};

void Write(const TSample& sample, const QDir& folder) {
    TQvReport report;
    TTemplateBuilder page(report);
    TSampleData data;
    sample.Make(page, data);
    page.Finish();

    const QByteArray json = data.ToJson();
    WriteFile(folder.filePath(QString(sample.Name) + ".json"), json);
    // Saved with its tables, the template carries their fields for the designer to offer.
    LoadJSONTables(*report.CustomData, QString::fromUtf8(json));
    report.SaveToFile(folder.filePath(QString(sample.Name) + ".qpt"));
}

void WriteAll(const QString& folder) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    EnsureApplication();
    RegisterModel();
    MakeFolder(folder);
    for (const TSample& sample : kSamples)
        Write(sample, folder);
}

}  // namespace
}  // namespace qv::samples

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "Usage: qvsamples FOLDER   write the sample templates and their data there\n";
        return EXIT_FAILURE;
    }
    try {
        qv::samples::WriteAll(QString::fromLocal8Bit(argv[1]));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "qvsamples: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
