// qvsamples FOLDER writes every sample as NAME.qpt and NAME.json, and one that reads a database into FOLDER/database.
#include <cstdlib>
#include <exception>
#include <iostream>

#include <QDir>

#include "database_sample.h"
#include "model/registration.h"
#include "platform/application.h"
#include "platform/files.h"
#include "sample.h"

namespace qv::samples {
namespace {

void Write(const TSample& sample, const QDir& folder) {
    TQvReport report;
    WriteFile(folder.filePath(QString(sample.Name) + ".json"), BuildSample(sample, report));
    // Saved with its tables, the template carries their fields for the designer to offer.
    report.SaveToFile(folder.filePath(QString(sample.Name) + ".qpt"));
}

void WriteDatabaseSample(const QDir& folder) {
    MakeFolder(folder.path());
    TQvReport report;
    BuildDatabaseSample(report, folder.filePath("sales_query.db"));
    report.SaveToFile(folder.filePath("sales_query.qpt"));
    WriteFile(folder.filePath("sales_query.json"), R"({"tables": []})");
}

void WriteAll(const QString& folder) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    EnsureApplication();
    RegisterModel();
    MakeFolder(folder);
    WriteDatabaseSample(folder + "/database");
    for (const TSample& sample : Samples()) {
        Write(sample, folder);
    }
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
