/*
 * Writes the state of the designer's windows and tool bars to the user settings and reads a
 * window's position and size back. SaveLayout files each widget under a section built from its
 * object name. RestoreFormPosition looks up the same section, so a window needs its name before
 * the call and must keep it between runs.
 */
#include "designer/window/layout_store.h"

#include <QSettings>
#include <QToolBar>

#include "designer/design_form.h"
#include "designer/editors/options_editor.h"
#include "designer/editors/tool_window.h"
#include "designer/inspector/inspector_form.h"
#include "designer/window/command_bars.h"
#include "designer/window/tool_windows.h"
#include "platform/settings.h"

namespace qv {
namespace {

constexpr int kLayoutVersion = 33;

QString FormSection(const QWidget& window) {
    return "Form/" + window.objectName() + '/';
}

void SavePlace(QSettings& settings, const QString& section, const QWidget& widget) {
    // isHidden and not isVisible, so a bar inside a hidden window still counts as shown; the bool
    // is stored as 1 or 0.
    const std::pair<const char*, int> values[] = {{"isVisible", !widget.isHidden()},
                                                  {"XPosition", widget.x()},
                                                  {"YPosition", widget.y()},
                                                  {"Width", widget.width()},
                                                  {"Height", widget.height()}};
    for (const auto& [name, value] : values) {
        settings.setValue(section + name, value);
    }
}

void SaveFormPosition(QSettings& settings, const QWidget& window) {
    SavePlace(settings, FormSection(window), window);
    settings.setValue(FormSection(window) + "Maximized", window.isMaximized() ? 1 : 0);
}

}  // namespace

void SaveLayout(const TQvDesignForm& form) {
    const std::unique_ptr<QSettings> settings = OpenUserSettings();
    settings->setValue("Ver/NO", kLayoutVersion);
    SaveEditorOptions(*settings);
    for (const QToolBar* bar : form.Bars().ToolBars()) {
        SavePlace(*settings, "ToolBar/" + bar->objectName() + '/', *bar);
    }
    const TToolWindows& windows = form.ToolWindows();
    // The width is the inspector's, but it is kept in the section of the window around it.
    settings->setValue(FormSection(windows.InspectorWindow()) + "SplitPos", windows.Inspector().NameWidth());
    SaveFormPosition(*settings, windows.InspectorWindow());
    SaveFormPosition(*settings, windows.BrowserWindow());
    SaveFormPosition(*settings, form);
}

void RestoreFormPosition(QWidget& window) {
    const std::unique_ptr<QSettings> settings = OpenUserSettings();
    const auto read = [&](const char* name, int fallback) {
        // A key not yet stored yields the window's current value, so a first start leaves the
        // geometry as it is.
        return settings->value(FormSection(window) + name, fallback).toInt();
    };
    window.setGeometry(read("XPosition", window.x()), read("YPosition", window.y()), read("Width", window.width()),
                       read("Height", window.height()));
}

}  // namespace qv
