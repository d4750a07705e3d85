// TWeakRef refers to an object that someone else owns and reads as null once that object is gone.
// The object derives from TTrackable, which costs no allocation until the first reference is taken.
#pragma once

#include <memory>

namespace qv {

class TTrackable {
public:
    TTrackable() = default;
    // References follow the object, not its value.
    TTrackable(const TTrackable&) noexcept {}
    TTrackable& operator=(const TTrackable&) noexcept {  // NOLINT(bugprone-unhandled-self-assignment): copies nothing
        return *this;
    }

protected:
    ~TTrackable() = default;
    /// For a destructor that runs code which must already see the object as gone.
    void DropWeakRefs() { FToken.reset(); }

private:
    template <class T>
    friend class TWeakRef;

    std::weak_ptr<void> Token() const {
        if (!FToken) {
            FToken = std::make_shared<char>();
        }
        return FToken;
    }

    mutable std::shared_ptr<void> FToken;
};

template <class T>
class TWeakRef {
public:
    TWeakRef() = default;
    TWeakRef(T* object) : FObject(object) {  // NOLINT(google-explicit-constructor): stands in for a pointer
        if (object) {
            FToken = static_cast<const TTrackable*>(object)->Token();
        }
    }

    T* Get() const { return FToken.expired() ? nullptr : FObject; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const TWeakRef& ref, const T* object) { return ref.Get() == object; }

private:
    T* FObject = nullptr;
    std::weak_ptr<void> FToken;
};

}  // namespace qv
