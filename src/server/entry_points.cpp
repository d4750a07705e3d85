// The library's entry points: class factories and registration.
#include <algorithm>
#include <deque>

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

#include "platform/automation/class_registry.h"
#include "platform/automation/com_object.h"
#include "platform/automation/out_argument.h"
#include "qvreport/controls.h"
#include "server/control_types.h"
#include "server/designer_control.h"
#include "server/startup.h"
#include "server/viewer_control.h"

namespace qv {
namespace {

// Separate bits, combined at registration: 0x2000 | 0x10000 gives 0x12000.
constexpr std::uint32_t kActsLikeLabel = 0x2000;
constexpr std::uint32_t kSimpleFrame = 0x10000;

// One row per control. The class lookup, registration and unregistration all walk the table of
// these rows, so a new control needs no more than a new row there.
struct TControlClass {
    GUID Id;
    int ToolboxBitmap;
    TRef<IDispatch> (*Create)();
};

constexpr TControlClass kControlClasses[] = {
    {CLSID_QvWebClientView, 1, CreateViewerControl},
    {CLSID_QvReportDesigner, 10, CreateDesignerControl},
};

class TClassFactory final : public TComObject<IClassFactory> {
public:
    explicit TClassFactory(const TControlClass& controlClass) : FClass(controlClass) {}

    HRESULT CreateInstance(IUnknown* outer, const GUID& iid, void** object) override {
        if (!ClearOuts(object)) {
            return E_POINTER;
        }
        if (outer) {
            return CLASS_E_NOAGGREGATION;
        }
        const auto create = [&] {
            // Runs before the control's constructor, which needs the Qt application and the filled
            // registries. Inside the guard, a refusal by StartUp becomes a failure code with its
            // message.
            StartUp();
            // The temporary reference keeps the new object alive during QueryInterface. If the
            // interface is not supported, the object goes away at the end of this statement.
            return FClass.Create()->QueryInterface(iid, object);
        };
        return Guard(create, TFailureReport::WithMessage);
    }

    HRESULT LockServer(std::int32_t lock) override {
        // Each lock adds an element and each unlock removes one: after two locks and one unlock,
        // one is left and DllCanUnloadNow answers S_FALSE. Surplus unlocks are ignored.
        static std::deque<TServerLock> locks;
        return Guard([&] {
            if (lock != 0) {
                locks.emplace_back();
            } else if (!locks.empty()) {
                locks.pop_back();
            }
        });
    }

private:
    // A reference is enough, as the rows are constants that live as long as the library.
    const TControlClass& FClass;
};

QString LibraryPath() {
    Dl_info module{};
    // Looks up the module that contains this table, which yields the path of the library and not
    // that of the host program.
    if (dladdr(kControlClasses, &module) == 0) {
        throw EAutomationError(E_FAIL);
    }
    return QFileInfo(QFile::decodeName(module.dli_fname)).absoluteFilePath();
}

void RegisterServer() {
    const QString path = LibraryPath();
    RegisterTypeLibrary(ControlTypeLibrary(), path);
    for (const TControlClass& control : kControlClasses) {
        RegisterClass({ControlTypeLibrary().Get(control.Id), control.ToolboxBitmap, kSimpleFrame | kActsLikeLabel},
                      path);
    }
}

// Undoes RegisterServer in reverse: classes first, then the type library that describes them.
void UnregisterServer() {
    for (const TControlClass& control : kControlClasses) {
        UnregisterClass(ControlTypeLibrary().Get(control.Id));
    }
    UnregisterTypeLibrary(ControlTypeLibrary());
}

}  // namespace

HRESULT DllGetClassObject(const GUID& classId, const GUID& iid, void** object) noexcept {
    if (!ClearOuts(object)) {
        return E_POINTER;
    }
    const auto* control = std::ranges::find(kControlClasses, classId, &TControlClass::Id);
    if (control == std::end(kControlClasses)) {
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    return Guard([&] { return MakeObject<TClassFactory>(*control)->QueryInterface(iid, object); });
}

HRESULT DllCanUnloadNow() noexcept {
    return TServerLock::IsAnyHeld() ? S_FALSE : S_OK;
}

HRESULT DllRegisterServer() noexcept {
    return Guard(RegisterServer, TFailureReport::WithMessage);
}

HRESULT DllUnregisterServer() noexcept {
    return Guard(UnregisterServer, TFailureReport::WithMessage);
}

}  // namespace qv
