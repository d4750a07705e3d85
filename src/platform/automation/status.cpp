#include "platform/automation/status.h"

#include <exception>
#include <utility>

#include "platform/automation/com_object.h"
#include "platform/automation/out_argument.h"

namespace qv {
namespace {

class TErrorInfo final : public TComObject<IErrorInfo> {
public:
    explicit TErrorInfo(QString description) : FDescription(std::move(description)) {}

    HRESULT GetGUID(GUID* iid) override { return Answer(iid, GUID{}); }
    HRESULT GetSource(BSTR* source) override { return Answer(source, u"QVReport"); }
    HRESULT GetDescription(BSTR* description) override { return Answer(description, FDescription); }
    HRESULT GetHelpFile(BSTR* helpFile) override { return Answer(helpFile, u""); }
    HRESULT GetHelpContext(std::uint32_t* context) override { return Answer(context, 0U); }

private:
    QString FDescription;
};

/// Our own message stays a plain text until someone asks for it, so that an unread one keeps no object alive.
struct TThreadError {
    TRef<IErrorInfo> Info;
    QString Message;
};

TThreadError& ThreadError() {
    thread_local TThreadError error;
    return error;
}

QString StatusText(HRESULT status) {
    return "OLE调用失败,错误码" +
           QString::number(static_cast<std::uint32_t>(status), 16).toUpper().rightJustified(8, u'0');
}

}  // namespace

EAutomationError::EAutomationError(HRESULT status) : EAutomationError(status, StatusText(status)) {}

void CheckStatus(HRESULT status) {
    if (!Failed(status)) {
        return;
    }
    const QString description = TakeErrorDescription();
    throw description.isEmpty() ? EAutomationError(status) : EAutomationError(status, description);
}

HRESULT StatusOfException(TFailureReport report) noexcept {
    ThreadError() = {};
    if (report == TFailureReport::StatusOnly) {
        return E_UNEXPECTED;
    }
    try {
        throw;
    } catch (const std::exception& error) {
        ThreadError().Message = MessageOf(error);
        const auto* withStatus = dynamic_cast<const EAutomationError*>(&error);
        return withStatus ? withStatus->Status() : E_UNEXPECTED;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

QString TakeErrorDescription() {
    const TThreadError error = std::exchange(ThreadError(), {});
    if (!error.Info) {
        return error.Message;
    }
    TOleString description;
    error.Info->GetDescription(description.Out());
    return description.Wide();
}

HRESULT GetErrorInfo(std::uint32_t /*reserved*/, IErrorInfo** info) noexcept {
    const HRESULT status = Produce(info, [] {
        const TThreadError error = std::exchange(ThreadError(), {});
        return error.Message.isEmpty() ? error.Info : MakeObject<TErrorInfo>(error.Message);
    });
    return Failed(status) || *info ? status : S_FALSE;
}

HRESULT SetErrorInfo(std::uint32_t /*reserved*/, IErrorInfo* info) noexcept {
    ThreadError() = {.Info = TRef(info)};
    return S_OK;
}

}  // namespace qv
