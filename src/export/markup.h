// Escaping for HTML, CSS and links: what keeps data from becoming markup.
#pragma once

#include <QString>

namespace qv {

/// Makes text safe as element content, keeping its line breaks and its runs of spaces visible.
QString HtmlEscape(QStringView text);

/// A file name as one segment of a relative link.
QString LinkSegment(const QString& fileName);

/// For a quoted string inside a STYLE element, which "</" would end.
QString CssEscape(const QString& text);

}  // namespace qv
