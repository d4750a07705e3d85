// Every way to write a report to a file, on a disk that fails.
#include <map>

#include <QCheckBox>
#include <QDialog>
#include <QDirIterator>
#include <gtest/gtest.h>

#include "export/export_manager.h"
#include "model/report.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "server/startup.h"
#include "support/failing_disk.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

using TFiles = std::map<QString, QByteArray>;

TFiles FilesIn(const TTempFolder& folder) {
    TFiles files;
    for (QDirIterator entry(folder.Path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         entry.hasNext();) {
        const QString path = entry.next();
        files[path] = ReadFile(path);
    }
    return files;
}

void AcceptWithoutOpening(QDialog& options) {
    for (const char* name : {"CBOpenExcel", "CBReConfirm"}) {
        if (auto* box = options.findChild<QCheckBox*>(name)) {
            box->setChecked(false);
        }
    }
    options.done(QDialog::Accepted);
}

class FailedSave : public testing::Test {
protected:
    FailedSave() {
        StartUp();
        Report.NewTable(2, 2);
        Report.GetCell(0, 0)->SetText("金额");
        Report.Prepare();
    }

    /// `save` writes to the path, and perhaps beside it; it reports a failure by raising or by giving false.
    static void ExpectReportedAndHarmless(const QString& name, const std::function<bool(const QString&)>& save) {
        SCOPED_TRACE(name.toStdString());
        const TTempFolder folder;
        const auto succeeds = [&] {
            try {
                return save(folder.File(name));
            } catch (const EError&) {
                return false;
            }
        };
        ASSERT_TRUE(succeeds());
        TFiles old = FilesIn(folder);
        ASSERT_FALSE(old.empty());
        for (auto& [path, bytes] : old) {
            bytes = "old";
            WriteFile(path, bytes);
        }

        // The comma keeps the disk failing for just the one call: the test's own output may go to a file too.
        EXPECT_FALSE((TFullDisk(20), succeeds()));
        EXPECT_EQ(FilesIn(folder), old);
        EXPECT_FALSE((TUnwritableFolder(folder.Path()), succeeds()));
        EXPECT_EQ(FilesIn(folder), old);
    }

    TScriptedPrompts User;
    TQvReport Report;
};

TEST_F(FailedSave, OfATemplateOrDocumentIsReportedAndLeavesTheOldFile) {
    ExpectReportedAndHarmless("a.qpt", [&](const QString& path) {
        Report.SaveToFile(path);
        return true;
    });
    ExpectReportedAndHarmless("a.qvr", [&](const QString& path) { return TQVQvrRW(Report).SaveToFile(path); });
}

TEST_F(FailedSave, OfEveryExportIsReportedAndLeavesTheOldFiles) {
    ASSERT_GT(ExportManager().Count(), 0);
    for (const TQVExportItem& format : ExportManager().Items()) {
        SCOPED_TRACE(format.Expla.toStdString());
        ExpectReportedAndHarmless("a" + format.ExportClass(Report)->GetDefaultExt(), [&](const QString& path) {
            User.Dialogs = {AcceptWithoutOpening};
            format.ExportClass(Report)->Export(path);
            return true;
        });
    }
}

}  // namespace
}  // namespace qv::test
