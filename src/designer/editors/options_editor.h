// The dialog for the designer's preferences, EditorOptions().
#pragma once

class QSettings;

namespace qv {

/// True for OK. The options may have changed after Cancel too: restoring the defaults takes effect at once.
bool EditDesignerOptions();

/// Writes EditorOptions(); TQvEditorOptions::LoadFromIni reads them back.
void SaveEditorOptions(QSettings& settings);

}  // namespace qv
