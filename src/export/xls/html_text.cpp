#include "export/xls/html_text.h"

#include <algorithm>
#include <string>

#include <QUrl>

#include "platform/files.h"

namespace qv {

QString HtmlEscape(QStringView text) {
    QString html;
    html.reserve(text.size());
    // A space at the start would vanish like one that follows another.
    char16_t previous = u' ';
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'\n': html.append(previous == u'\r' ? u"" : u"<BR>"); break;
            case u'\r': html.append(u"<BR>"); break;
            case u' ': html.append(previous == u' ' ? u"&nbsp;" : u" "); break;
            case u'"': html.append(u"&quot;"); break;
            case u'&': html.append(u"&amp;"); break;
            case u'<': html.append(u"&lt;"); break;
            case u'>': html.append(u"&gt;"); break;
            default: html.append(c);
        }
        previous = c.unicode();
    }
    return html;
}

QString LinkSegment(const QString& fileName) {
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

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

void THtmlPage::Save(const QString& fileName) {
    WriteCloseTag("HTML");
    WriteFile(fileName, FText.Bytes());
}

}  // namespace qv
