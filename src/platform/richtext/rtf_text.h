// The small pieces that every writer of RTF needs. All of them are seven-bit text for a document in code page 936.
#pragma once

#include <QByteArray>
#include <QStringView>

namespace qv {

/// A control word, given with its backslash, and its parameter.
QByteArray RtfWord(const char* word, int parameter);
/// Text that reads back as it is; a line break of any kind stays within the paragraph.
QByteArray RtfEscape(QStringView text);
/// One entry of the font table.
QByteArray RtfFontEntry(int number, QStringView name);

}  // namespace qv
