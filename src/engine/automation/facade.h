// TFacade is the base of the automation faces of an engine and its parts. A host's reference keeps the face alive but
// not its target: once the engine or the target is gone, every call fails with E_UNEXPECTED. A call under way does
// keep the engine, so that a host may release the control from inside an event.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/automation/engine_types.h"
#include "engine/automation/last_error.h"
#include "platform/automation/auto_object.h"
#include "platform/weak_ref.h"

namespace qv {

class TEngineCore;

/// Stands for the life of an engine.
using TEngineLife = std::weak_ptr<TEngineCore>;

/// A target that is not trackable must live as long as the engine.
template <class I, class Target, class... Others>
class TFacade : public TAutoObject<I, Others...> {
public:
    TFacade(TEngineLife life, Target& target)
        : TAutoObject<I, Others...>(EngineTypeLibrary()), FLife(std::move(life)), FTarget(&target) {}

protected:
    const TEngineLife& Life() const { return FLife; }
    /// The engine, for the rules of its report; none once it is gone.
    std::shared_ptr<TEngineCore> Core() const { return FLife.lock(); }

    /// A member that calls `action` with the target and the arguments. What the action returns is dropped.
    template <class Action, class... Arguments>
    HRESULT Do(Action&& action, const Arguments&... arguments) const {
        return Guard([&] { std::invoke(action, Lock().Object, arguments...); });
    }

    /// A member whose out argument is what `compute` makes of the target and the arguments.
    template <class Out, class Compute, class... Arguments>
    HRESULT Give(Out* out, Compute&& compute, const Arguments&... arguments) const {
        return Produce(out, [&] { return std::invoke(compute, Lock().Object, arguments...); });
    }

    /// A member that reports a failure of `action` through its error code and the last-error pair.
    template <class Action>
    HRESULT Attempt(std::int32_t* errCode, TQvErrorCode onFailure, Action&& action) const {
        return Give(errCode, [&](Target& target) { return ErrorCodeOf(onFailure, [&] { action(target); }); });
    }

private:
    struct TLock {
        std::shared_ptr<void> Engine;
        Target& Object;
    };

    TLock Lock() const {
        std::shared_ptr<void> engine = FLife.lock();
        if (!engine || !FTarget) {
            throw EError("对象为空");
        }
        return {std::move(engine), *FTarget};
    }

    TEngineLife FLife;
    std::conditional_t<std::is_base_of_v<TTrackable, Target>, TWeakRef<Target>, Target*> FTarget;
};

}  // namespace qv
