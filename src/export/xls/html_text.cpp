/*
 * Builds a page by appending lines, each ended by CR LF, to one buffer, so the order of calls is
 * the order of the page. WriteLine puts its text in unescaped, so plain text has to pass through
 * HtmlEscape first, as the title does in the constructor. HEAD is left for the caller to close,
 * while Finish closes HTML.
 */
#include "export/xls/html_text.h"

#include <algorithm>
#include <string>

#include "export/markup.h"

namespace qv {

THtmlPage::THtmlPage(const QString& title) {
    WriteLine(R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN">)");
    WriteOpenTag("HTML");
    WriteOpenTag("HEAD");
    WriteLine(R"(<META http-equiv="Content-Type" content="text/html; charset=GBK">)", 1);
    WriteOpenTag("TITLE", 1);
    WriteLine(HtmlEscape(title), 2);
    WriteCloseTag("TITLE", 1);
}

void THtmlPage::WriteLine(const QString& text, int indent) {
    constexpr int kMaxIndent = 32;
    FText.AppendBytes(std::string(std::min(indent, kMaxIndent), ' '));
    FText += TText(text);
    FText.AppendBytes("\r\n");
}

void THtmlPage::WriteClassTag(const QString& text, int indent, int styleClass) {
    WriteLine("<" + text + " class=c" + QString::number(styleClass) + " >", indent);
}

QByteArray THtmlPage::Finish() {
    WriteCloseTag("HTML");
    return QByteArray::fromStdString(FText.Bytes());
}

}  // namespace qv
