#include "model/editor_options.h"

#include <type_traits>

#include <QSettings>

namespace qv {
namespace {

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
    static TQvDesignerSettings settings;
    return settings;
}

}  // namespace qv
