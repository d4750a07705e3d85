// Formatted text as page headers, footers and rich-text cells hold it. A value: copies share one document until one of
// them changes, and an empty text has no document at all. Editors work on a document of their own (CopyTo, Assign).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "platform/geometry.h"

class QTextDocument;

namespace qv {

class TCanvas;
class TStream;

class TRichText {
public:
    /// True when the text has no line.
    bool IsEmpty() const { return FDocument == nullptr; }
    void Clear();

    /// Paragraphs are separated by one "\n"; the positions that Replace takes are positions in this text.
    QString PlainText() const;
    /// Unformatted text in the default font.
    void SetPlainText(const QString& text);

    /// Bytes that do not begin like RTF are taken as plain text in code page 936. Raises EError for damaged RTF and
    /// then leaves the text as it was.
    void LoadRtf(const QByteArray& rtf);
    /// The bytes that were loaded, for as long as the text has not been changed.
    QByteArray SaveRtf() const;
    /// Takes exactly `size` bytes from the stream's position as the RTF.
    void LoadFromStream(TStream& stream, qint64 size);
    void SaveToStream(TStream& stream) const;

    /// The new text takes the formatting of the first character it replaces.
    void Replace(int position, int length, const QString& text);
    /// Replaces every occurrence, in exact case; the replacements are not searched again.
    void ReplaceAll(const QString& pattern, const QString& text);
    /// Replaces each "&[" expression "]" by what `evaluate` gives for the expression; none leaves the field as it is.
    /// Values are not searched for further fields, and a field that is not closed ends the search.
    void ExpandFields(const std::function<std::optional<QString>(const QString& expression)>& evaluate);

    /// Null when the text is empty.
    const QTextDocument* Document() const { return FDocument.get(); }
    /// Replaces the content of an editor's document, and takes it back.
    void CopyTo(QTextDocument& document) const;
    void Assign(const QTextDocument& document);

private:
    struct TEdit {
        qsizetype Position;
        qsizetype Length;
        QString Text;
    };

    /// The edits are in ascending order and do not overlap.
    void Apply(const std::vector<TEdit>& edits);
    void Adopt(std::shared_ptr<QTextDocument> document);

    std::shared_ptr<QTextDocument> FDocument;
    mutable QByteArray FRtf;  // the document as RTF, when that is known
};

/// Draws the text once, wrapped and clipped to the rectangle. The canvas's state is left as it was.
void DrawRichText(const TRichText& text, TCanvas& canvas, const TRect& rect);

/// Replaces the destination's content; nothing happens when either is null.
void CopyRichText(TRichText* destination, const TRichText* source);

}  // namespace qv
