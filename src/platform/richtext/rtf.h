// RTF to and from a QTextDocument: fonts, sizes, styles, colours, alignment, indents, spacing, tab stops and bullets.
// Pictures and embedded objects are left out, and a table becomes lines of tab-separated cells.
//
// In the document, font sizes are points and all other lengths are logical pixels.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QTextDocument;

namespace qv {

constexpr double kTwipsPerPixel = 15;
/// The value of \sl that means single spacing when it is a multiple.
constexpr double kSingleSpacing = 240;
/// How far the text of a bulleted paragraph stands from its bullet, and the distance between default tab stops.
constexpr int kBulletIndent = 14;
constexpr int kDefaultTabWidth = 48;

bool IsRtf(QByteArrayView bytes);

/// Fills an empty document; whatever follows the outermost group is ignored. Text cut short gives what it holds, as
/// though its open groups were closed, and groups nested beyond reason are left out.
void ReadRtf(QByteArrayView rtf, QTextDocument& document);

/// Seven-bit RTF for code page 936. What a character's format leaves open is taken from the document's default font.
QByteArray WriteRtf(const QTextDocument& document);

}  // namespace qv
