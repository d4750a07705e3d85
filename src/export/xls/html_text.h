// A page of the workbook HTML writer, which grows line by line.
#pragma once

#include <QString>

#include "platform/text.h"

namespace qv {

class THtmlPage {
public:
    /// Begins the document and leaves its HEAD open, after the title.
    explicit THtmlPage(const QString& title);

    void WriteLine(const QString& text, int indent = 0);
    void WriteOpenTag(const QString& name, int indent = 0) { WriteLine("<" + name + ">", indent); }
    void WriteCloseTag(const QString& name, int indent = 0) { WriteLine("</" + name + ">", indent); }
    void WriteClassTag(const QString& text, int indent, int styleClass);

    /// Ends the document and gives its bytes, in code page 936.
    QByteArray Finish();

private:
    TText FText;
};

}  // namespace qv
