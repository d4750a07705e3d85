// TRef: one counted reference to an automation object, released when the TRef goes.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "qvreport/automation.h"

namespace qv {

template <class T>
class TRef {
public:
    TRef() = default;
    TRef(std::nullptr_t) {}
    /// Takes a reference of its own; the caller keeps the one it has.
    explicit TRef(T* object) : FObject(object) {
        if (FObject) {
            FObject->AddRef();
        }
    }
    TRef(const TRef& other) : TRef(other.FObject) {}
    TRef(TRef&& other) noexcept : FObject(other.Detach()) {}
    template <class U>
    requires std::convertible_to<U*, T*> TRef(TRef<U> other) : FObject(other.Detach()) {}
    ~TRef() {
        if (FObject) {
            FObject->Release();
        }
    }

    TRef& operator=(TRef other) noexcept {
        std::swap(FObject, other.FObject);
        return *this;
    }

    T* Get() const { return FObject; }
    T* operator->() const { return FObject; }
    T& operator*() const { return *FObject; }
    explicit operator bool() const { return FObject != nullptr; }

    /// Hands the reference over to the caller.
    T* Detach() { return std::exchange(FObject, nullptr); }

    /// Lets go of the object and gives the place for an out argument to fill.
    T** Out() {
        *this = nullptr;
        return &FObject;
    }
    void** OutVoid() { return reinterpret_cast<void**>(Out()); }

private:
    T* FObject = nullptr;
};

/// The object's interface `I`; none when it lacks it or there is no object.
template <class I>
TRef<I> Query(IUnknown* object) {
    TRef<I> result;
    if (object) {
        object->QueryInterface(I::kIid, result.OutVoid());
    }
    return result;
}

}  // namespace qv
