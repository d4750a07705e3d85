// Walks a number or date picture. The picture must outlive the scanner.
#pragma once

#include <algorithm>
#include <string_view>

#include "platform/text.h"

namespace qv {

class TPictureScanner {
public:
    explicit TPictureScanner(std::string_view picture) : FRest(picture) {}

    bool AtEnd() const { return FRest.empty(); }
    /// The next byte, a letter in lower case.
    char Peek() const { return Lower(FRest.front()); }
    std::string_view Rest() const { return FRest; }

    /// Passes the word, given in lower case, when it comes next in any case.
    bool TakeWord(std::string_view word) {
        const bool found = std::ranges::equal(FRest.substr(0, word.size()), word, {}, Lower);
        FRest.remove_prefix(found ? word.size() : 0);
        return found;
    }

    /// Passes a run of one character and returns its length.
    int TakeRun(char character) {
        int count = 0;
        while (TakeWord({&character, 1})) {
            ++count;
        }
        return count;
    }

    /// Passes one whole character or one quoted text, and returns what it stands for.
    std::string_view TakeLiteral() {
        const bool quoted = FRest.front() == '"' || FRest.front() == '\'';
        const std::size_t end = quoted ? std::min(FRest.find(FRest.front(), 1), FRest.size()) : CharSizeAt(FRest, 0);
        const std::string_view literal = quoted ? FRest.substr(1, end - 1) : FRest.substr(0, end);
        FRest.remove_prefix(std::min(quoted ? end + 1 : end, FRest.size()));
        return literal;
    }

private:
    static char Lower(char byte) { return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte; }

    std::string_view FRest;
};

}  // namespace qv
