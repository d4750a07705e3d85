// TComObject is the base of every object that the library hands out: it counts references, answers for the listed
// interfaces and deletes itself with its last reference. Make one with MakeObject and hold it in a TRef.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "qvreport/ref.h"

namespace qv {

/// While one of these exists, the library must stay loaded.
class TServerLock {
public:
    TServerLock();
    ~TServerLock();
    TServerLock(const TServerLock&) = delete;
    TServerLock& operator=(const TServerLock&) = delete;

    static bool IsAnyHeld();
};

template <class Primary, class... Others>
class TComObject : public Primary, public Others... {
public:
    TComObject() = default;
    TComObject(const TComObject&) = delete;
    TComObject& operator=(const TComObject&) = delete;

    HRESULT QueryInterface(const GUID& iid, void** object) override {
        if (!object) {
            return E_POINTER;
        }
        *object = nullptr;
        if (!(Offer<Primary>(iid, object) || ... || Offer<Others>(iid, object))) {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    std::uint32_t AddRef() final { return ++FReferences; }
    std::uint32_t Release() final {
        const std::uint32_t left = --FReferences;
        if (left == 0) {
            // A host that is told of the end may pass references around once more.
            FReferences = 1;
            BeforeDelete();
            delete this;
        }
        return left;
    }

protected:
    // These slots follow those of the primary interface, where no caller looks.
    virtual ~TComObject() = default;
    /// Runs after the last reference has gone, while the object is still whole.
    virtual void BeforeDelete() noexcept {}

private:
    template <class I>
    bool Offer(const GUID& iid, void** object) {
        if (!IsOrExtends<I, I, IUnknown, IDispatch, IProvideClassInfo, ISequentialStream>(iid)) {
            return false;
        }
        *object = static_cast<I*>(this);
        return true;
    }

    template <class I, class... Bases>
    static bool IsOrExtends(const GUID& iid) {
        return ((std::is_base_of_v<Bases, I> && iid == Bases::kIid) || ...);
    }

    TServerLock FLock;
    std::uint32_t FReferences = 1;
};

template <class T, class... Arguments>
TRef<T> MakeObject(Arguments&&... arguments) {
    TRef<T> object;
    *object.Out() = new T(std::forward<Arguments>(arguments)...);
    return object;
}

/// Declares every interface of its object safe for untrusted callers and data. List it among a TComObject's interfaces.
class TObjectSafety : public IObjectSafety {
public:
    HRESULT GetInterfaceSafetyOptions(const GUID& iid, std::uint32_t* supported, std::uint32_t* enabled) final;
    HRESULT SetInterfaceSafetyOptions(const GUID& iid, std::uint32_t mask, std::uint32_t options) final;

private:
    HRESULT AskFor(const GUID& iid);
};

}  // namespace qv
