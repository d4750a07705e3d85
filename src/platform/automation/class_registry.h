// The class registry: which library serves which automation class. It is the file Classes.ini in the user's
// configuration folder, with the standard key names ("CLSID/{...}/InprocServer32", "<ProgID>/CLSID"); the unnamed
// value of a key is called "Default".
#pragma once

#include <cstdint>
#include <functional>

#include <QString>

#include "platform/automation/dispatch_client.h"
#include "platform/automation/type_description.h"

namespace qv {

struct TClassRegistration {
    const TTypeDescription& Class;
    int ToolboxBitmap;
    std::uint32_t MiscStatus;
};

/// "{78DD38D7-B85E-4075-893E-6639C23EA85E}"
QString GuidText(const GUID& guid);

// The ProgID of a class is the name of its library, a dot and its own name. These raise when the file cannot be
// written.
void RegisterClass(const TClassRegistration& registration, const QString& serverPath);
void UnregisterClass(const TTypeDescription& type);
void RegisterTypeLibrary(const TTypeLibrary& library, const QString& serverPath);
void UnregisterTypeLibrary(const TTypeLibrary& library);

// These raise EAutomationError, with REGDB_E_CLASSNOTREG when nothing serves the class.
TRef<IClassFactory> RegisteredFactory(const GUID& classId);
TDispatch CreateObject(const QString& progId);

/// Serves a ProgID from inside the process, ahead of the registry, for as long as it exists.
class [[nodiscard]] TLocalServer {
public:
    TLocalServer(QString progId, std::function<TRef<IDispatch>()> create);
    ~TLocalServer();
    TLocalServer(const TLocalServer&) = delete;
    TLocalServer& operator=(const TLocalServer&) = delete;

private:
    friend TDispatch CreateObject(const QString& progId);

    QString FProgId;
    std::function<TRef<IDispatch>()> FCreate;
};

}  // namespace qv
