// TOleString owns one string of the binary contract; the functions beside it read a string that someone else owns.
#pragma once

#include <new>
#include <utility>

#include <QString>

#include "platform/text.h"
#include "qvreport/types.h"

namespace qv {

inline QStringView ViewOf(BSTR text) {
    return {text, static_cast<qsizetype>(SysStringLen(text))};
}
inline QString WideOf(BSTR text) {
    return ViewOf(text).toString();
}
inline TText TextOf(BSTR text) {
    return TText(ViewOf(text));
}

class TOleString {
public:
    TOleString() = default;
    explicit TOleString(QStringView text)
        : FText(SysAllocStringLen(text.utf16(), static_cast<std::uint32_t>(text.size()))) {
        if (!FText) {
            throw std::bad_alloc();
        }
    }
    TOleString(const TOleString&) = delete;
    TOleString& operator=(const TOleString&) = delete;
    ~TOleString() { SysFreeString(FText); }

    BSTR Get() const { return FText; }
    QStringView View() const { return ViewOf(FText); }
    QString Wide() const { return WideOf(FText); }

    /// Hands the string over to the caller.
    BSTR Detach() { return std::exchange(FText, nullptr); }
    /// Frees the string and gives the place for an out argument to fill.
    BSTR* Out() {
        SysFreeString(Detach());
        return &FText;
    }

private:
    BSTR FText = nullptr;
};

}  // namespace qv
