// Single characters between code page 936 and UTF-16. iconv is asked once per character; the answers are kept.
#include <array>
#include <cstdint>
#include <stdexcept>

#include <iconv.h>

#include "platform/text.h"

namespace qv {
namespace {

constexpr std::uint16_t kFirstNonAscii = 0x80;
constexpr std::uint16_t kReplacement = '?';

/// Converts 16-bit codes, high byte first; a code below 256 is one byte in the code page.
class TCodeConverter {
public:
    TCodeConverter(const char* to, const char* from) : FHandle(iconv_open(to, from)) {
        if (reinterpret_cast<std::intptr_t>(FHandle) == -1) {
            throw std::runtime_error("iconv does not know code page 936");
        }
    }
    ~TCodeConverter() { iconv_close(FHandle); }
    TCodeConverter(const TCodeConverter&) = delete;
    TCodeConverter& operator=(const TCodeConverter&) = delete;

    std::uint16_t Convert(std::uint16_t code, std::size_t codeSize) {
        std::array<char, 2> input = {static_cast<char>(code >> 8), static_cast<char>(code)};
        std::array<char, 2> output = {};
        char* in = input.data() + input.size() - codeSize;
        char* out = output.data();
        std::size_t room = output.size();
        if (iconv(FHandle, &in, &codeSize, &out, &room) != 0 || room == output.size()) {
            return kReplacement;
        }
        const auto first = static_cast<unsigned char>(output[0]);
        return room == 0 ? first << 8 | static_cast<unsigned char>(output[1]) : first;
    }

private:
    iconv_t FHandle;
};

/// 0 stands for "not asked yet".
using TCodeTable = std::array<std::uint16_t, 0x10000>;

}  // namespace

char16_t DecodeChar(std::uint16_t code) {
    static TCodeTable known;
    if (code < kFirstNonAscii) {
        return code;
    }
    if (known[code] == 0) {
        static TCodeConverter converter("UTF-16BE", "CP936");
        known[code] = converter.Convert(code, code > 0xFF ? 2 : 1);
    }
    return known[code];
}

std::uint16_t EncodeChar(char16_t character) {
    static TCodeTable known;
    if (character < kFirstNonAscii) {
        return character;
    }
    if (known[character] == 0) {
        static TCodeConverter converter("CP936", "UTF-16BE");
        // Input methods type the narrow yen sign for the currency; the code page has only the wide one.
        known[character] = converter.Convert(character == u'¥' ? u'￥' : character, 2);
    }
    return known[character];
}

}  // namespace qv
