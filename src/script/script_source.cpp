/*
 * Joins the lines of a script into one text, so that a comment in braces can span lines, and then
 * copies what is not comment byte by byte. FOrigins grows in step with FText, which lets PlaceOf
 * lead a position back to the line and column as written.
 */
#include "script/script_source.h"

#include <algorithm>

#include "script/scanner.h"

namespace qv {
namespace {

/// Stops on the character, or at the end.
void SkipTo(TScanner& scanner, char closer) {
    while (!scanner.AtEnd() && scanner.Peek() != closer) {
        scanner.Advance();
    }
}

}  // namespace

TScriptSource::TScriptSource(const TStringList& lines) {
    TText written;
    for (const TText& line : lines) {
        FLineStarts.push_back(written.Size());
        // One blank replaces one tab, so the columns stay as the user wrote them.
        written += line.Replaced("\t", " ") + '\r';
    }
    RemoveComments(written);
}

void TScriptSource::RemoveComments(const TText& written) {
    TScanner scanner(written);
    while (!scanner.AtEnd()) {
        const std::size_t start = scanner.Position();
        if (scanner.Take("{")) {
            // Without a closing brace the comment runs to the end, where Advance does nothing.
            SkipTo(scanner, '}');
            scanner.Advance();
        } else if (scanner.Take("//")) {
            SkipTo(scanner, '\r');
            // The line break goes too, unless it is all that parts two words.
            if (FText.IsEmpty() || IsSpaceOrControl(FText.Bytes().back())) {
                scanner.Advance();
            }
        } else {
            // A literal is kept whole, so a brace or // inside it starts no comment.
            if (scanner.Take("'")) {
                SkipTo(scanner, '\'');
            }
            scanner.Advance();
            Keep(written, start, scanner.Position());
        }
    }
}

void TScriptSource::Keep(const TText& written, std::size_t from, std::size_t to) {
    for (std::size_t position = from; position < to; ++position) {
        FText += written[position];
        FOrigins.push_back(position);
    }
}

TText TScriptSource::PlaceOf(std::size_t position) const {
    if (FOrigins.empty()) {
        return "1/1";
    }
    // A position at the end is taken as the last character that was kept. For the lines "ab" and
    // "c" the starts are 0 and 3: origin 3 has no later start, so the line is 2 and the column 3 -
    // 3 + 1 = 1. The first start is 0, so there is always one to step back to.
    const std::size_t origin = FOrigins[std::min(position, FOrigins.size() - 1)];
    const auto nextLine = std::ranges::upper_bound(FLineStarts, origin);
    const auto column = static_cast<std::int64_t>(origin - *std::prev(nextLine)) + 1;
    return TText::Number(nextLine - FLineStarts.begin()) + "/" + TText::Number(column);
}

}  // namespace qv
