/*
 * Decodes the bytes of a text according to the character set of its font. DecodeCharsetText
 * settles ASCII and symbol text directly; for the rest CodePageOf picks a code page, and either
 * TText or iconv does the conversion. Input that iconv rejects is skipped, so decoding yields a
 * text and reports no error.
 */
#include "platform/graphics/unicode.h"

#include <algorithm>
#include <string>

#include <iconv.h>

#include "platform/graphics/font.h"
#include "platform/scope_guard.h"
#include "platform/text.h"

namespace qv {
namespace {

struct TCharsetPage {
    std::uint8_t Charset;
    int CodePage;
};

constexpr TCharsetPage kCharsetPages[] = {
    {kAnsiCharset, 1252}, {128, 932},  {129, 949},  {kGb2312Charset, kChineseCodePage},
    {136, 950},           {161, 1253}, {162, 1254}, {163, 1258},
    {177, 1255},          {178, 1256}, {186, 1257}, {204, 1251},
    {222, 874},           {238, 1250},
};

bool IsAscii(QByteArrayView bytes) {
    return std::ranges::all_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

/// Whether all bytes beyond ASCII pair up as common Chinese characters.
bool LooksChinese(QByteArrayView bytes) {
    constexpr unsigned char kFirstPairByte = 0xA1;
    const auto isPairByte = [&](qsizetype i) {
        return i < bytes.size() && static_cast<unsigned char>(bytes[i]) >= kFirstPairByte;
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // `i` moves to the second byte only if the first qualifies. D6 D0 41 passes as a pair and
        // a letter; D6 41 fails, as does a lone high byte at the end.
        if (static_cast<unsigned char>(bytes[i]) >= 0x80 && !(isPairByte(i) && isPairByte(++i))) {
            return false;
        }
    }
    return true;
}

int CodePageOf(QByteArrayView bytes, std::uint8_t charset, int defaultCodePage) {
    // Chinese programs put Chinese text under Western fonts without changing the character set.
    if (charset == kAnsiCharset && defaultCodePage == kChineseCodePage && LooksChinese(bytes)) {
        return kChineseCodePage;
    }
    const auto found = std::ranges::find(kCharsetPages, charset, &TCharsetPage::Charset);
    // A character set that is not in the table, such as the default one, falls through to the
    // caller's code page.
    return found != std::end(kCharsetPages) ? found->CodePage : defaultCodePage;
}

QString DecodeCodePage(QByteArrayView bytes, int codePage) {
    const iconv_t converter = iconv_open("UTF-16LE", ("CP" + std::to_string(codePage)).c_str());
    // iconv_open reports failure as -1, not null. The bytes are then read as Latin-1, one
    // character each.
    if (reinterpret_cast<std::intptr_t>(converter) == -1) {
        return QString::fromLatin1(bytes);
    }
    const TScopeExit close([converter] { iconv_close(converter); });

    // Reserves one UTF-16 unit per input byte; the unused tail is chopped off at the end.
    QString text(bytes.size(), Qt::Uninitialized);
    char* input = const_cast<char*>(bytes.data());
    std::size_t inputLeft = bytes.size();
    char* output = reinterpret_cast<char*>(text.data());
    std::size_t outputLeft = text.size() * sizeof(QChar);
    while (inputLeft > 0 &&
           iconv(converter, &input, &inputLeft, &output, &outputLeft) == static_cast<std::size_t>(-1)) {
        ++input;  // drop the byte that is no character
        --inputLeft;
    }
    // A call without input flushes a character that the converter may hold back while waiting for
    // a combining mark. It must come before the chop, which relies on the final outputLeft.
    iconv(converter, nullptr, nullptr, &output, &outputLeft);
    text.chop(static_cast<qsizetype>(outputLeft / sizeof(QChar)));
    return text;
}

}  // namespace

QString DecodeCharsetText(QByteArrayView bytes, std::uint8_t charset, int defaultCodePage) {
    // Comes before the character set is looked at, so plain ASCII skips the code page choice and
    // the converter.
    if (IsAscii(bytes)) {
        return QString::fromLatin1(bytes);
    }
    if (charset == kSymbolCharset) {
        // Symbol text is not run through a code page; only byte B7, the middle dot in Latin-1, is
        // replaced.
        return QString::fromLatin1(bytes).replace(u'·', u'•');
    }
    const int codePage = CodePageOf(bytes, charset, defaultCodePage);
    if (codePage == kChineseCodePage) {
        return TText::FromBytes(std::string_view(bytes.data(), bytes.size())).Wide();
    }
    return DecodeCodePage(bytes, codePage);
}

}  // namespace qv
