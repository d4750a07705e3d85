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
        throw EError("QVReport needs a QApplication, but its host has made another kind of Qt application");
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
