/*
 * Requires a QApplication before it fills any registry, because controls are widgets and a plain
 * QCoreApplication cannot have them. In a host with another kind of application it raises before
 * the first registration, so nothing is left half filled.
 */
#include "server/startup.h"

#include <QApplication>

#include "designer/dialogs/registration.h"
#include "designer/registration.h"
#include "engine/data/registration.h"
#include "engine/preview/registration.h"
#include "export/registration.h"
#include "model/registration.h"
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/graphics/font_resolver.h"

namespace qv {

void StartUp() {
    EnsureApplication();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        throw EError("QVReport需要QApplication,但宿主程序创建的是另一种Qt应用程序");
    }
    RegisterFontSubstitutions();
    RegisterModel();
    RegisterDataObjects();
    RegisterExports();
    RegisterDesigner();
    RegisterDesignerDialogs();
    RegisterPreview();
}

}  // namespace qv
