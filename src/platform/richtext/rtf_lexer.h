// Splits RTF into tokens. It borrows the bytes, and so do the tokens.
#pragma once

#include <optional>
#include <string_view>

#include <QByteArrayView>

namespace qv {

struct TRtfToken {
    enum class TKind { End, GroupStart, GroupEnd, Control, Byte };

    TKind Kind = TKind::End;
    std::string_view Word{};  ///< a control word, or the one character of a control symbol
    std::optional<int> Parameter{};
    char Byte = 0;  ///< of text, whether written plainly or escaped
};

class TRtfLexer {
public:
    explicit TRtfLexer(QByteArrayView rtf) : FRest(rtf.data(), rtf.size()) {}

    TRtfToken Next();

private:
    TRtfToken ReadControl();
    TRtfToken ReadControlWord();
    std::optional<int> ReadParameter();
    std::string_view Take(std::size_t count);

    std::string_view FRest;
};

}  // namespace qv
