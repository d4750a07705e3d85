/*
 * Keeps formatted text as a shared QTextDocument together with a cache of its RTF bytes. Loading
 * and editing end in Adopt, which drops the cache and stores an empty document as none. Edits are
 * collected as a list and made by Apply, which first builds a private document by way of RTF when
 * copies share the present one. Exchange with an editor's document goes through RTF as well.
 */
#include "platform/richtext/rich_text.h"

#include <QTextCursor>
#include <QTextDocument>

#include "platform/graphics/font.h"
#include "platform/richtext/rtf.h"
#include "platform/stream.h"

namespace qv {
namespace {

constexpr QStringView kFieldStart = u"&[";
constexpr QChar kFieldEnd = u']';

std::shared_ptr<QTextDocument> NewDocument() {
    auto document = std::make_shared<QTextDocument>();
    document->setUndoRedoEnabled(false);
    return document;
}

QTextCharFormat DefaultFormat() {
    const TFont font;
    QTextCharFormat format;
    format.setFontFamilies({font.Name.Wide()});
    format.setFontPointSize(font.Size());
    return format;
}

}  // namespace

void TRichText::Clear() {
    FDocument.reset();
    FRtf.clear();
}

// The parameter holds a reference of its own, so Clear cannot destroy the document when Apply
// hands back the one already in FDocument.
void TRichText::Adopt(std::shared_ptr<QTextDocument> document) {
    Clear();
    if (!document->isEmpty()) {
        FDocument = std::move(document);
    }
}

QString TRichText::PlainText() const {
    return FDocument ? FDocument->toPlainText() : QString();
}

void TRichText::SetPlainText(const QString& text) {
    Clear();
    Replace(0, 0, text);
}

void TRichText::LoadRtf(const QByteArray& rtf) {
    if (!IsRtf(rtf)) {
        SetPlainText(TText::FromOwnedBytes(rtf.toStdString()).Wide());
        return;
    }
    // Parsing into a fresh document keeps FDocument and FRtf intact if ReadRtf throws.
    std::shared_ptr<QTextDocument> document = NewDocument();
    ReadRtf(rtf, *document);
    Adopt(std::move(document));
    // Must follow Adopt, which clears the cache. RTF without any text leaves no document, yet its
    // bytes are still returned by SaveRtf.
    FRtf = rtf;
}

QByteArray TRichText::SaveRtf() const {
    if (FRtf.isEmpty()) {
        FRtf = WriteRtf(FDocument ? *FDocument : *NewDocument());
    }
    return FRtf;
}

void TRichText::LoadFromStream(TStream& stream, qint64 size) {
    LoadRtf(stream.ReadBytes(size));
}

void TRichText::SaveToStream(TStream& stream) const {
    stream.WriteBytes(SaveRtf());
}

void TRichText::Replace(int position, int length, const QString& text) {
    Apply({{position, length, text}});
}

void TRichText::ReplaceAll(const QString& pattern, const QString& text) {
    const QString plain = PlainText();
    std::vector<TEdit> edits;
    // Stepping by the pattern's length keeps the edits apart, as Apply requires: "aa" in "aaaaa"
    // is found at 0 and 2. An empty pattern would match everywhere and never advance.
    for (qsizetype at = plain.indexOf(pattern); at >= 0 && !pattern.isEmpty();
         at = plain.indexOf(pattern, at + pattern.size())) {
        edits.push_back({at, pattern.size(), text});
    }
    Apply(edits);
}

void TRichText::ExpandFields(const std::function<std::optional<QString>(const QString& expression)>& evaluate) {
    const QString plain = PlainText();
    std::vector<TEdit> edits;
    qsizetype end = 0;
    for (qsizetype start = plain.indexOf(kFieldStart); start >= 0; start = plain.indexOf(kFieldStart, end)) {
        end = plain.indexOf(kFieldEnd, start);
        if (end < 0) {
            break;
        }
        const qsizetype first = start + kFieldStart.size();
        // In "x&[a]y" the field starts at 1 and closes at 4, so "a" is evaluated and the edit
        // covers 4 characters from 1.
        if (std::optional<QString> value = evaluate(plain.sliced(first, end - first))) {
            edits.push_back({start, end + 1 - start, std::move(*value)});
        }
    }
    Apply(edits);
}

void TRichText::Apply(const std::vector<TEdit>& edits) {
    if (edits.empty()) {
        return;
    }
    // A count of 1 means that no copy shares the document, so it is edited in place; 0 means that
    // there is none yet.
    std::shared_ptr<QTextDocument> document = FDocument.use_count() == 1 ? FDocument : NewDocument();
    if (FDocument && document != FDocument) {
        ReadRtf(SaveRtf(), *document);
    }
    // From the last, so that the positions of the others hold.
    QTextCursor cursor(document.get());
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
        const auto limited = [&](qsizetype position) {
            // characterCount includes the final paragraph separator, so the last valid cursor
            // position is one less.
            return static_cast<int>(std::clamp<qsizetype>(position, 0, document->characterCount() - 1));
        };
        cursor.setPosition(limited(edit->Position + 1));  // a cursor has the format of the character before it
        const QTextCharFormat format = FDocument ? cursor.charFormat() : DefaultFormat();
        cursor.setPosition(limited(edit->Position));
        cursor.setPosition(limited(edit->Position + edit->Length), QTextCursor::KeepAnchor);
        cursor.insertText(edit->Text, format);
    }
    Adopt(std::move(document));
}

void TRichText::CopyTo(QTextDocument& document) const {
    document.clear();
    document.setIndentWidth(kBulletIndent);
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(kDefaultTabWidth);
    document.setDefaultTextOption(option);
    if (FDocument) {
        ReadRtf(SaveRtf(), document);
    }
    // Otherwise an editor's undo could take back the loading itself.
    document.clearUndoRedoStacks();
}

void TRichText::Assign(const QTextDocument& document) {
    LoadRtf(WriteRtf(document));
}

void CopyRichText(TRichText* destination, const TRichText* source) {
    if (destination && source) {
        *destination = *source;
    }
}

}  // namespace qv
