// The designer's preferences, shared by all its windows. New cells take their font from here.
#pragma once

#include <cstdint>

#include "platform/color.h"
#include "platform/text.h"

class QSettings;

namespace qv {

struct TQvEditorOptions {
    void SetDefaults() { *this = {}; }
    void SaveToIni(QSettings& ini) const;
    /// A value that is missing or unreadable leaves its field as it is.
    void LoadFromIni(const QSettings& ini);

    bool ShowGrid = true;
    int GridSizeX = 8;
    int GridSizeY = 8;
    TColor GridColor = kColorGray;
    TText ScriptFontName = "Arial";
    int ScriptFontSize = 9;
    TText CellFontName = "宋体";
    int CellFontSize = 10;
    bool UseObjectFont = false;
    TColor WorkSpaceColor = kColorWindow;
    TColor EditorColor = kColorWindow;
    bool EditAfterInsert = false;
    bool ShowPropAlias = true;
};

TQvEditorOptions& EditorOptions();

/// The character set of the fonts of text editors.
inline constexpr std::uint8_t DefaultEditCharset = 0;

/// What a host may change about the designer window; all empty by default.
struct TQvDesignerSettings {
    TText DesignerTitle;
    TText TemplateExt;
    QString IconFile;
    TText HiddenMenus;      ///< captions, separated by commas
    TText HiddenMenuItems;  ///< likewise
};

/// Read from the host's settings file at first use.
TQvDesignerSettings& DesignerSettings();
/// The section [Designer] of a host's settings file, with a key for each field. A relative icon file lies beside the
/// settings file.
TQvDesignerSettings ReadDesignerSettings(const QString& iniFileName);

}  // namespace qv
