// The papers that are known without asking a printer.
#pragma once

#include <cstdint>
#include <span>

#include "platform/print/spooler.h"

namespace qv {

/// The custom size of a printer whose driver uses kPaperCodeUser for a paper of its own.
inline constexpr int kPaperCodeAlternateUser = 4096;

/// True for both codes of the custom size; unlike TQVPrinter::IsCustomPaper it needs no printer.
constexpr bool IsCustomPaperCode(int code) {
    return code == kPaperCodeUser || code == kPaperCodeAlternateUser;
}

/// The members from qvLetter to qvESheet are their paper codes.
enum class TQVPaperSize : std::uint8_t {
    qvDefault,
    qvLetter,
    qvLetterSmall,
    qvTabloid,
    qvLedger,
    qvLegal,
    qvStatement,
    qvExecutive,
    qvA3,
    qvA4,
    qvA4Small,
    qvA5,
    qvB4,
    qvB5,
    qvFolio,
    qvQuarto,
    qv10X14,
    qv11X17,
    qvNote,
    qvEnv9,
    qvEnv10,
    qvEnv11,
    qvEnv12,
    qvEnv14,
    qvCSheet,
    qvDSheet,
    qvESheet,
    qvCustom
};

struct TPaperInfo {
    int Code;
    const char* Name;
    int Width;  ///< 0.1 mm, portrait
    int Height;
};

/// The papers of the virtual printer; the last is the custom size.
std::span<const TPaperInfo> BuiltInPapers();

}  // namespace qv
