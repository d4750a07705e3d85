#include "platform/string_list.h"

#include <algorithm>
#include <utility>

#include "platform/errors.h"

namespace qv {
namespace {

bool IsBreak(char byte) {
    return byte == '\r' || byte == '\n';
}

}  // namespace

TStringList TStringList::FromText(const TText& text) {
    TStringList lines;
    lines.SetText(text);
    return lines;
}

bool TStringList::HoldsLine(const TText& text) const {
    return std::ranges::any_of(FLines, [&](const TText& line) { return &line == &text; });
}

void TStringList::SetText(const TText& text) {
    if (HoldsLine(text)) {
        SetText(TText(text));  // Clearing would destroy it.
        return;
    }
    FLines.clear();
    const std::string_view bytes = text.Bytes();
    // One pass over the bytes: a search for either of two bytes would look for each of them at every byte.
    for (std::size_t start = 0; start < bytes.size();) {
        const auto end =
            static_cast<std::size_t>(std::find_if(bytes.begin() + start, bytes.end(), IsBreak) - bytes.begin());
        FLines.push_back(text.Sub(start, end - start));
        start = end + (bytes.substr(end).starts_with("\r\n") ? 2 : 1);
    }
}

void TStringList::SetText(TText&& text) {
    if (text.IsEmpty() || std::ranges::any_of(text.Bytes(), IsBreak) || HoldsLine(text)) {
        SetText(std::as_const(text));
        return;
    }
    FLines.clear();
    FLines.push_back(std::move(text));
}

TText TStringList::Text() const {
    TText text;
    for (const TText& line : FLines) {
        (text += line).AppendBytes("\r\n");
    }
    return text;
}

TText TStringList::Join(const TText& separator) const {
    TText text;
    for (const TText& line : FLines) {
        if (&line != &FLines.front()) {
            text += separator;
        }
        text += line;
    }
    return text;
}

QStringList TStringList::Wide() const {
    QStringList lines;
    for (const TText& line : FLines) {
        lines.append(line.Wide());
    }
    return lines;
}

bool TStringList::IsBlank() const {
    return std::ranges::all_of(FLines, &TText::IsBlank);
}

int TStringList::IndexOf(const TText& line) const {
    const auto found = std::ranges::find_if(FLines, [&](const TText& each) { return SameText(each, line); });
    return found == FLines.end() ? -1 : static_cast<int>(found - FLines.begin());
}

const TText& TStringList::operator[](int index) const {
    return CheckedAt(FLines, index);
}

TText& TStringList::operator[](int index) {
    return CheckedAt(FLines, index);
}

void TStringList::Insert(int index, TText line) {
    if (index < 0 || index > Count()) {
        throw EListError(index);
    }
    FLines.insert(FLines.begin() + index, std::move(line));
}

void TStringList::Delete(int index) {
    CheckedAt(FLines, index);
    FLines.erase(FLines.begin() + index);
}

TText NextSemicolonItem(const TText& text, std::size_t& position) {
    const std::size_t start = position;
    const std::size_t end = std::min(text.Find(';', start), text.Size());
    position = end + 1;
    return text.Sub(start, end - start);
}

TStringList SplitSemicolonList(const TText& text) {
    TStringList items;
    for (std::size_t position = 0; position < text.Size();) {
        items.Add(NextSemicolonItem(text, position));
    }
    return items;
}

}  // namespace qv
