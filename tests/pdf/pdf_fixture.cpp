/*
 * Gives the PDF tests a document bound to one output path, with helpers that start it on demand,
 * finish it and pass the file to command-line tools. The tools read FPath, so Finish() has to run
 * before ExtractText() or Render().
 */
#include "pdf_fixture.h"

#include <utility>

#include "platform/files.h"

namespace qv::test {

TPdfTest::TPdfTest() {
    FDocument.SetFileName(FPath);
}

TPDFPage& TPdfTest::Page() {
    if (!FDocument.IsGenerating()) {
        FDocument.BeginDoc();
        // Leaves out the operators a page opens with, so that NewOperators() reports only what the
        // test added.
        FSeen = FDocument.CurrentPage().Content().size();
    }
    return FDocument.CurrentPage();
}

std::string TPdfTest::NewOperators() {
    const std::string content(Page().Content());
    // The old mark goes to substr while the new one is stored. The mark is not reset by NewPage,
    // and substr throws if the current page is shorter than it.
    const std::string added = content.substr(std::exchange(FSeen, content.size()));
    return QByteArray::fromStdString(added).trimmed().replace("\r\n", "|").toStdString();
}

QByteArray TPdfTest::Finish(const QString& password) {
    Page();
    FDocument.EndDoc();
    Inspect("qpdf", {"--check", "--password=" + password});
    return ReadFile(FPath);
}

QString TPdfTest::Inspect(const QString& tool, QStringList arguments) const {
    return QString::fromUtf8(RunTool(tool, arguments << FPath));
}

QString TPdfTest::ExtractText(QStringList arguments) const {
    return QString::fromUtf8(RunTool("pdftotext", arguments << "-raw" << FPath << "-")).simplified();
}

QImage TPdfTest::Render() const {
    // At 96 dots per inch a pixel equals a canvas unit, and without smoothing the fill colours
    // stay exact.
    return QImage::fromData(RunTool("pdftoppm", {"-r", "96", "-singlefile", "-aaVector", "no", FPath}));
}

int CountOf(const std::string& text, const std::string& part) {
    return static_cast<int>(QByteArray::fromStdString(text).count(QByteArray::fromStdString(part)));
}

}  // namespace qv::test
