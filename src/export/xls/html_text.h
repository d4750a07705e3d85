// The text of the pages that the workbook HTML writer makes: escaping, and a page that grows line by line.
#pragma once

#include <QString>

#include "platform/text.h"

namespace qv {

/// Makes text safe as element content, keeping its line breaks and its runs of spaces visible.
QString HtmlEscape(QStringView text);

/// A file name as one segment of a relative link.
QString LinkSegment(const QString& fileName);

class THtmlPage {
public:
    /// Begins the document and leaves its HEAD open, after the title.
    explicit THtmlPage(const QString& title);

    void WriteLine(const QString& text, int indent = 0);
    void WriteOpenTag(const QString& name, int indent = 0) { WriteLine("<" + name + ">", indent); }
    void WriteCloseTag(const QString& name, int indent = 0) { WriteLine("</" + name + ">", indent); }
    void WriteClassTag(const QString& text, int indent, int styleClass);

    /// Ends the document and writes it in code page 936.
    void Save(const QString& fileName);

private:
    TText FText;
};

}  // namespace qv
