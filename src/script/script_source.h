// TScriptSource is a script as the compiler reads it: one text without comments, which still knows where each of its
// characters stood in the lines that the user wrote.
#pragma once

#include <vector>

#include "platform/string_list.h"

namespace qv {

class TScriptSource {
public:
    explicit TScriptSource(const TStringList& lines);

    /// Lines end with a carriage return, and tabs are blanks.
    const TText& Text() const { return FText; }
    /// "line/column", both from 1, of a position in Text().
    TText PlaceOf(std::size_t position) const;

private:
    void RemoveComments(const TText& written);
    void Keep(const TText& written, std::size_t from, std::size_t to);

    TText FText;
    /// Positions in the text as written: of each byte of FText, and of each line.
    std::vector<std::size_t> FOrigins;
    std::vector<std::size_t> FLineStarts;
};

}  // namespace qv
