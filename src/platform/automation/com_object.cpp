/*
 * Keeps one shared count of living locks, which the lock embedded in each TComObject raises on
 * construction and lowers on destruction, and answers safety queries by asking the object itself
 * whether it has the interface in question.
 */
#include "platform/automation/com_object.h"

#include <atomic>

#include "platform/automation/out_argument.h"

namespace qv {
namespace {

std::atomic<int>& LockCount() {
    static std::atomic<int> count = 0;
    return count;
}

}  // namespace

TServerLock::TServerLock() {
    ++LockCount();
}

TServerLock::~TServerLock() {
    --LockCount();
}

bool TServerLock::IsAnyHeld() {
    return LockCount() > 0;
}

HRESULT TObjectSafety::GetInterfaceSafetyOptions(const GUID& iid, std::uint32_t* supported, std::uint32_t* enabled) {
    if (!ClearOuts(supported, enabled)) {
        return E_POINTER;
    }
    const HRESULT status = AskFor(iid);
    if (!Failed(status)) {
        *supported = *enabled = INTERFACESAFE_FOR_UNTRUSTED_CALLER | INTERFACESAFE_FOR_UNTRUSTED_DATA;
    }
    return status;
}

HRESULT TObjectSafety::SetInterfaceSafetyOptions(const GUID& iid, std::uint32_t /*mask*/, std::uint32_t /*options*/) {
    return AskFor(iid);
}

// The reference obtained lives in a local TRef and is dropped on return, so callers get the status
// alone.
HRESULT TObjectSafety::AskFor(const GUID& iid) {
    TRef<IUnknown> found;
    return QueryInterface(iid, found.OutVoid());
}

}  // namespace qv
