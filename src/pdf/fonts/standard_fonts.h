// The fourteen fonts that every PDF viewer has, which are therefore never embedded. A small value.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

class TStandardFont {
public:
    /// The font for an upper-case family name. With `emulate`, the three common TrueType look-alikes count too.
    static std::optional<TStandardFont> Find(std::string_view upperName, bool bold, bool italic, bool emulate);

    int Index() const { return FIndex; }
    std::string_view BaseFont() const;
    /// Symbol and ZapfDingbats, which have encodings of their own in place of WinAnsi.
    bool IsSymbolic() const;

    // Metrics are in 1/1000 em.
    int Ascent() const;
    int Width(std::uint8_t code) const;

private:
    explicit TStandardFont(int index) : FIndex(index) {}

    int FIndex;
};

}  // namespace qv
