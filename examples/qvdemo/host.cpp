/*
 * Turns failed statuses into exceptions: Check lets success pass, and otherwise prefers the
 * library's own description to the bare status before it throws through Fail.
 */
#include "host.h"

#include <stdexcept>

namespace demo {

TString::TString(const QString& text)
    : FText(qv::SysAllocStringLen(QStringView(text).utf16(), static_cast<std::uint32_t>(text.size()))) {}

void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

void Check(qv::HRESULT status, const QString& action) {
    if (!qv::Failed(status)) {
        return;
    }
    // The unsigned cast keeps a negative status from printing with a minus sign.
    QString reason = "status 0x" + QString::number(static_cast<std::uint32_t>(status), 16).toUpper();
    if (qv::TRef<qv::IErrorInfo> info; qv::GetErrorInfo(0, info.Out()) == qv::S_OK) {
        TString description;
        info->GetDescription(description.Out());
        reason = description.Text();
    }
    Fail("cannot " + action + ": " + reason);
}

}  // namespace demo
