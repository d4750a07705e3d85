/*
 * Expands macro references in expression text and stores the list in a stream. Expansion runs each
 * enabled macro over the whole text in turn, so the order of Items decides how macros that name
 * one another combine.
 */
#include "model/macros.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/record_io.h"

namespace qv {
namespace {

constexpr int kMinRecordSize = 13;
// Macros can name one another, which lets a few of them swell an expression without bound.
constexpr std::size_t kMaxExpansion = 1 << 20;

// Serves reading and writing alike. The order of the calls is the layout of a stored record, so
// moving a line makes existing records unreadable.
template <class TIo, class TMacro>
void MacroFields(TIo io, TMacro& macro) {
    io.Boolean(macro.Enabled);
    io.String(macro.Name);
    io.String(macro.Value);
    io.String(macro.Note);
}

// The search goes on in the original text, so an inserted value is not scanned again for the same
// macro: with A = "&A+1", "&A*2" becomes "&A+1*2" and the loop ends. "&A" is also found at the
// start of "&AB".
TText Replace(const TText& expression, const TQvMacroItem& macro) {
    const TText reference = "&" + macro.Name;
    TText result;
    std::size_t done = 0;
    for (std::size_t at = expression.Find(reference); at != TText::npos; at = expression.Find(reference, done)) {
        result += expression.Sub(done, at - done) + macro.Value;
        done = at + reference.Size();
        if (result.Size() > kMaxExpansion) {
            throw EError("宏" + macro.Name + "展开后的表达式过长!");
        }
    }
    return result + expression.Sub(done);
}

}  // namespace

void TQvMacros::DeleteAt(int index) {
    Delete(CheckedAt(Items, index));
}

void TQvMacros::Delete(const TQvMacroItem& item) {
    // Compares addresses, so an equal copy removes nothing.
    const auto found = std::ranges::find(Items, &item, [](const TQvMacroItem& macro) { return &macro; });
    if (found != Items.end()) {
        Items.erase(found);
    }
}

TQvMacroItem* TQvMacros::FindMacro(const TText& text) {
    const auto found = std::ranges::find_if(Items, [&](const TQvMacroItem& macro) {
        return SameText(macro.Name, text) || SameText("&" + macro.Name, text);
    });
    return found == Items.end() ? nullptr : &*found;
}

TText TQvMacros::Expand(TText expression) const {
    // A value that names a later macro is expanded on that macro's turn; a reference to an earlier
    // one stays.
    for (const TQvMacroItem& macro : Items) {
        if (macro.Enabled && expression.Contains('&')) {
            expression = Replace(expression, macro);
        }
    }
    return expression;
}

void TQvMacros::LoadFromStream(TStream& stream) {
    Items.clear();
    for (int count = stream.ReadCount(kMinRecordSize); count > 0; --count) {
        MacroFields(TRecordReader(stream), Items.emplace_back());
    }
}

void TQvMacros::SaveToStream(TStream& stream) const {
    stream.WriteInteger(Count());
    for (const TQvMacroItem& macro : Items) {
        MacroFields(TRecordWriter(stream), macro);
    }
}

}  // namespace qv
