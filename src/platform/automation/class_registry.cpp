/*
 * Records automation classes and type libraries in a settings file and creates objects from those
 * records. Registering writes two entries per class: the ProgID leads to the class id, and the
 * class id leads to the path of the library. CreateObject follows the same path, unless a
 * TLocalServer in the process answers for the ProgID first. Each write or removal is committed at
 * once, so that a failure raises in the call that caused it.
 */
#include "platform/automation/class_registry.h"

#include <bit>
#include <utility>
#include <vector>

#include <QLibrary>
#include <QSettings>
#include <QUuid>

#include "platform/automation/status.h"
#include "platform/settings.h"

namespace qv {
namespace {

constexpr auto kRegistryName = "Classes";
constexpr auto kVersion = "1.0";

using TValues = std::initializer_list<std::pair<const char*, QString>>;

// A static inside a function exists from its first use, so a TLocalServer that is itself a global
// can enter the list whatever the order of initialization. The list is then also destroyed after
// that server.
std::vector<const TLocalServer*>& LocalServers() {
    static std::vector<const TLocalServer*> servers;
    return servers;
}

QString ProgIdOf(const TTypeDescription& type) {
    return QString(type.Library().Name) + u'.' + type.Name;
}

QString ClassKey(const GUID& classId) {
    return "CLSID/" + GuidText(classId);
}

QString LibraryKey(const TTypeLibrary& library) {
    return "TypeLib/" + GuidText(library.Id);
}

QString ReadValue(const QString& name) {
    return OpenUserSettings(kRegistryName)->value(name).toString();
}

[[noreturn]] void RaiseNotRegistered(const QString& name) {
    throw EAutomationError(REGDB_E_CLASSNOTREG, "没有注册类:" + name);
}

void Commit(QSettings& registry) {
    // Without this, QSettings would write later and the status would not yet show a failure.
    registry.sync();
    if (registry.status() != QSettings::NoError) {
        throw EAutomationError(E_FAIL, "无法写入注册文件:" + registry.fileName());
    }
}

// Values already under the key that are not named here stay as they are.
void WriteKey(const QString& key, TValues values) {
    const auto registry = OpenUserSettings(kRegistryName);
    for (const auto& [name, value] : values) {
        registry->setValue(key + u'/' + name, value);
    }
    Commit(*registry);
}

void RemoveKey(const QString& key) {
    const auto registry = OpenUserSettings(kRegistryName);
    // Removes the key with everything below it.
    registry->remove(key);
    Commit(*registry);
}

}  // namespace

QString GuidText(const GUID& guid) {
    // The cast relies on GUID and QUuid having the same layout. Registration and lookup both spell
    // class ids through this function, so their keys agree in case and braces.
    return std::bit_cast<QUuid>(guid).toString().toUpper();
}

void RegisterClass(const TClassRegistration& registration, const QString& serverPath) {
    const TTypeDescription& type = registration.Class;
    const QString description = QString(type.Name) + " Control";
    WriteKey(ClassKey(type.Id),
             {
                 {"Default", description},
                 {"Control/Default", ""},
                 {"InprocServer32/Default", serverPath},
                 {"InprocServer32/ThreadingModel", "Apartment"},
                 {"MiscStatus/Default", "0"},
                 {"MiscStatus/1/Default", QString::number(registration.MiscStatus)},
                 {"ProgID/Default", ProgIdOf(type)},
                 {"ToolboxBitmap32/Default", serverPath + u',' + QString::number(registration.ToolboxBitmap)},
                 {"TypeLib/Default", GuidText(type.Library().Id)},
                 {"Version/Default", kVersion},
             });
    // The way back from the name to the id, which CreateObject reads first.
    WriteKey(ProgIdOf(type), {{"Default", description}, {"CLSID/Default", GuidText(type.Id)}});
}

void UnregisterClass(const TTypeDescription& type) {
    RemoveKey(ClassKey(type.Id));
    RemoveKey(ProgIdOf(type));
}

void RegisterTypeLibrary(const TTypeLibrary& library, const QString& serverPath) {
    const QString key = LibraryKey(library) + u'/' + kVersion;
    WriteKey(key, {{"Default", library.Help}, {"FLAGS/Default", "0"}});
    // The locale is spelled in hexadecimal: 1033 would become the key "409".
    WriteKey(key + u'/' + QString::number(kTypeLibraryLocale, 16), {{"win64/Default", serverPath}});
}

void UnregisterTypeLibrary(const TTypeLibrary& library) {
    // Takes away the key above the version, so nothing of the library remains.
    RemoveKey(LibraryKey(library));
}

TRef<IClassFactory> RegisteredFactory(const GUID& classId) {
    const QString serverPath = ReadValue(ClassKey(classId) + "/InprocServer32/Default");
    // A missing value reads as an empty text, so both count as not registered.
    if (serverPath.isEmpty()) {
        RaiseNotRegistered(GuidText(classId));
    }
    // The library stays loaded: its objects may outlive any owner that we could give it.
    QLibrary server(serverPath);
    using TGetClassObject = HRESULT (*)(const GUID&, const GUID&, void**);
    // Resolving loads the library when needed. Null means that either the file or the entry point
    // could not be had, and errorString tells which.
    const auto getClassObject = reinterpret_cast<TGetClassObject>(server.resolve("DllGetClassObject"));
    if (!getClassObject) {
        throw EAutomationError(CLASS_E_CLASSNOTAVAILABLE, "无法载入自动化服务器:" + server.errorString());
    }
    TRef<IClassFactory> factory;
    CheckStatus(getClassObject(classId, IClassFactory::kIid, factory.OutVoid()));
    return factory;
}

TDispatch CreateObject(const QString& progId) {
    // Local servers are compared without regard to case, and the first match ends the search
    // before the registry is read.
    for (const TLocalServer* server : LocalServers()) {
        if (server->FProgId.compare(progId, Qt::CaseInsensitive) == 0) {
            return TDispatch(server->FCreate());
        }
    }
    const QString classId = ReadValue(progId + "/CLSID/Default");
    if (classId.isEmpty()) {
        RaiseNotRegistered(progId);
    }
    const TRef<IClassFactory> factory = RegisteredFactory(MakeGuid(classId.toStdString()));
    TRef<IDispatch> object;
    // The null argument means that the object is not aggregated into another one.
    CheckStatus(factory->CreateInstance(nullptr, IDispatch::kIid, object.OutVoid()));
    return TDispatch(object);
}

TLocalServer::TLocalServer(QString progId, std::function<TRef<IDispatch>()> create)
    : FProgId(std::move(progId)), FCreate(std::move(create)) {
    // Inserted at the front, so that of two servers with the same ProgID the newer one answers
    // until it is destroyed.
    LocalServers().insert(LocalServers().begin(), this);
}

TLocalServer::~TLocalServer() {
    // The list holds bare addresses, so a server has to leave it before its memory goes. A copy
    // would not be in the list, which is one more reason for the deleted copy operations.
    std::erase(LocalServers(), this);
}

}  // namespace qv
