/*
 * Turns plain text into HTML content, a link segment or a CSS string, one character at a time and
 * without shared state.
 */
#include "export/markup.h"

#include <QUrl>

namespace qv {

QString HtmlEscape(QStringView text) {
    QString html;
    html.reserve(text.size());
    // A space at the start would vanish like one that follows another.
    char16_t previous = u' ';
    for (const QChar c : text) {
        switch (c.unicode()) {
            // A CR LF pair gives one <BR>, written for the CR; a lone LF gets its own.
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

QString CssEscape(const QString& text) {
    QString css;
    for (const QChar c : text) {
        if (c < u' ' || QStringView(u"\\'\"<>&").contains(c)) {
            // The space ends the hex number, so that a following digit or letter is not read as
            // part of it: a quote before "a" becomes \22 a.
            css += "\\" + QString::number(c.unicode(), 16) + " ";
        } else {
            css += c;
        }
    }
    return css;
}

}  // namespace qv
