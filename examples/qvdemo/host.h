// The little that a C++ host needs on top of the public headers: strings, status checks and creating a control.
// Every failure is thrown as std::runtime_error with a message for the user.
#pragma once

#include <cstdint>

#include <QString>

#include "qvreport/qvreport.h"

namespace demo {

/// Owns one string of the library's.
class TString {
public:
    TString() = default;
    explicit TString(const QString& text);
    ~TString() { qv::SysFreeString(FText); }
    TString(const TString&) = delete;
    TString& operator=(const TString&) = delete;

    operator qv::BSTR() const { return FText; }  // NOLINT(google-explicit-constructor): passed as an argument
    qv::BSTR* Out() { return &FText; }
    QString Text() const { return QString::fromUtf16(FText, qv::SysStringLen(FText)); }

private:
    qv::BSTR FText = nullptr;
};

[[noreturn]] void Fail(const QString& message);

/// For a failure status: says what was tried, and why it failed when the library has left error information.
void Check(qv::HRESULT status, const QString& action);

/// Calls an engine member whose last argument is an error code; its message is the engine's last error.
template <class Member, class... Arguments>
void CallChecked(qv::IQvRptEngine& engine, Member member, const Arguments&... arguments) {
    std::int32_t errCode = qv::kNoError;
    Check((engine.*member)(arguments..., &errCode), "call the engine");
    if (errCode != qv::kNoError) {
        TString message;
        engine.GetLastErrorMsg(message.Out());
        Fail(message.Text());
    }
}

/// A control with its engine, which works only as long as the control is held.
template <class I>
struct TControl {
    explicit TControl(const qv::GUID& classId) {
        qv::TRef<qv::IClassFactory> factory;
        Check(qv::DllGetClassObject(classId, qv::IClassFactory::kIid, factory.OutVoid()), "find the control's class");
        Check(factory->CreateInstance(nullptr, I::kIid, Control.OutVoid()), "create the control");
        Check(Control->Get_ReportEngine(Engine.Out()), "get the engine");
    }

    qv::TRef<I> Control;
    qv::TRef<qv::IQvRptEngine> Engine;
};

}  // namespace demo
