/*
 * Keeps the designer's preferences in a settings store and reads what a host configures about the
 * designer window. Saving and loading walk the same field list, so their keys cannot drift apart.
 * Both shared objects are created on first use; EditorOptions starts from the defaults and has to
 * be loaded by a caller, while DesignerSettings reads the host's file itself.
 */
#include "model/editor_options.h"

#include <type_traits>

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "platform/files.h"
#include "platform/settings.h"

namespace qv {
namespace {

// TOptions is deduced as const when saving and mutable when loading, so one list serves both. A
// field not entered here is not persisted.
template <class TOptions, class TVisit>
void ForEachStoredField(TOptions& options, TVisit visit) {
    const auto field = [&](const char* name, auto& value) { visit(QString("Options/") + name, value); };
    field("ShowGrid", options.ShowGrid);
    field("GridSizeX", options.GridSizeX);
    field("GridSizeY", options.GridSizeY);
    field("GridColor", options.GridColor);
    field("ScriptFontName", options.ScriptFontName);
    field("ScriptFontSize", options.ScriptFontSize);
    field("CellFontName", options.CellFontName);
    field("CellFontSize", options.CellFontSize);
    field("UseObjectFont", options.UseObjectFont);
    field("WorkSpaceColor", options.WorkSpaceColor);
    field("EditorColor", options.EditorColor);
    field("EditAfterInsert", options.EditAfterInsert);
    field("ShowPropAlias", options.ShowPropAlias);
}

}  // namespace

void TQvEditorOptions::SaveToIni(QSettings& ini) const {
    ForEachStoredField(*this, [&]<class T>(const QString& key, const T& value) {
        if constexpr (std::is_same_v<T, TText>) {
            ini.setValue(key, value.Wide());
        } else {
            // Flags, sizes and colours all become integers; true is written as 1.
            ini.setValue(key, static_cast<int>(value));
        }
    });
}

void TQvEditorOptions::LoadFromIni(const QSettings& ini) {
    ForEachStoredField(*this, [&]<class T>(const QString& key, T& value) {
        if constexpr (std::is_same_v<T, TText>) {
            value = TText(ini.value(key, value.Wide()).toString());
        } else {
            bool isNumber = false;
            // A missing key or text such as "true" is not a number and leaves the field unchanged,
            // while "12" yields 12.
            const int stored = ini.value(key).toInt(&isNumber);
            value = isNumber ? static_cast<T>(stored) : value;
        }
    });
}

TQvEditorOptions& EditorOptions() {
    static TQvEditorOptions options;
    return options;
}

TQvDesignerSettings& DesignerSettings() {
    // Read once; later edits of the file are not noticed by this object.
    static TQvDesignerSettings settings = ReadDesignerSettings(HostSettingsPath());
    return settings;
}

TQvDesignerSettings ReadDesignerSettings(const QString& iniFileName) {
    TQvDesignerSettings settings;
    if (!FileExists(iniFileName)) {
        return settings;
    }
    const QSettings ini(iniFileName, QSettings::IniFormat);
    const auto text = [&](const char* name) { return FindSettingText(ini, QString("Designer/") + name).value_or(""); };
    settings.DesignerTitle = TText(text("DesignerTitle"));
    settings.TemplateExt = TText(text("TemplateExt"));
    const QString iconFile = text("IconFile");
    // An empty name must stay empty, since resolving it would yield the folder. With the settings
    // in /app/host.ini, "logo.ico" becomes /app/logo.ico; an absolute path stays as it is.
    settings.IconFile = iconFile.isEmpty() ? iconFile : QFileInfo(iniFileName).dir().absoluteFilePath(iconFile);
    settings.HiddenMenus = TText(text("HiddenMenus"));
    settings.HiddenMenuItems = TText(text("HiddenMenuItems"));
    return settings;
}

}  // namespace qv
