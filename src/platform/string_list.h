// TStringList is a list of text lines that can also be seen as one text with line breaks.
#pragma once

#include <initializer_list>
#include <vector>

#include <QStringList>

#include "platform/text.h"

namespace qv {

class TStringList {
public:
    TStringList() = default;
    TStringList(std::initializer_list<TText> lines) : FLines(lines) {}
    explicit TStringList(std::vector<TText> lines) : FLines(std::move(lines)) {}
    /// Splits at CR, LF and CR LF; a break at the very end adds no line.
    static TStringList FromText(const TText& text);

    /// Every line followed by CR LF.
    TText Text() const;
    /// Keeps the list's storage, for lists that are set again and again.
    void SetText(const TText& text);
    /// Takes a text of one line as it is.
    void SetText(TText&& text);
    /// The lines with the separator between them.
    TText Join(const TText& separator) const;
    QStringList Wide() const;

    int Count() const { return static_cast<int>(FLines.size()); }
    bool IsEmpty() const { return FLines.empty(); }
    /// True when no line holds more than blanks and control characters.
    bool IsBlank() const;
    /// The first line that equals the text without regard to case, or -1.
    int IndexOf(const TText& line) const;

    // An index outside the list raises EListError.
    const TText& operator[](int index) const;
    TText& operator[](int index);
    void Insert(int index, TText line);
    void Delete(int index);

    void Add(TText line) { FLines.push_back(std::move(line)); }
    void Clear() { FLines.clear(); }

    auto begin() const { return FLines.begin(); }
    auto end() const { return FLines.end(); }
    friend bool operator==(const TStringList&, const TStringList&) = default;

private:
    bool HoldsLine(const TText& text) const;

    std::vector<TText> FLines;
};

/// The item from the byte position to the next ";" or the end; the position moves past the ";".
TText NextSemicolonItem(const TText& text, std::size_t& position);
/// "a;;b" gives three items; a trailing ";" adds none.
TStringList SplitSemicolonList(const TText& text);

}  // namespace qv
