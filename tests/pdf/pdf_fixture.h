// A document that is being generated into a temporary file, and outside readers for the result.
#pragma once

#include <string>

#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

#include "pdf/document.h"
#include "pdf/page.h"
#include "pdf/page_text.h"
#include "support/test_support.h"

namespace qv::test {

class TPdfTest : public testing::Test {
protected:
    TPdfTest();

    /// The current page; the first call begins the document.
    TPDFPage& Page();
    TPDFPageText& Text() { return Page().Text(); }
    /// The operators written since the last call, with "|" between the lines.
    std::string NewOperators();

    /// Ends the document, has qpdf check it, and returns the file.
    QByteArray Finish(const QString& password = {});
    /// Runs a tool with the file as its last argument.
    QString Inspect(const QString& tool, QStringList arguments = {}) const;
    QString ExtractText(QStringList arguments = {}) const;
    /// The first page at 96 dpi, so that its pixels are those of the canvas.
    QImage Render() const;

    TTempFolder FFolder;
    const QString FPath = FFolder.File("out.pdf");
    TPDFDocument FDocument;

private:
    std::size_t FSeen = 0;
};

/// How often `part` occurs in `text`.
int CountOf(const std::string& text, const std::string& part);

}  // namespace qv::test
