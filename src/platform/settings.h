// Settings are ini files: the user's own in the configuration folder, and the host's beside its program.
#pragma once

#include <memory>
#include <optional>

#include <QString>

class QSettings;

namespace qv {

/// "QVReport" in the user's configuration folder, ending with "/".
QString ConfigFolder();

/// The file <name>.ini in ConfigFolder(). A key is "Section/Value".
std::unique_ptr<QSettings> OpenUserSettings(const QString& name = "QVReport");

/// "QVReport.ini" in the host program's folder, in whatever letter case it exists there.
QString HostSettingsPath();
std::unique_ptr<QSettings> OpenHostSettings();

/// The text of a key ("Section/Value") in any letter case, as a host may have written it; none when it is missing.
/// A value that the file gives as a list, separated by commas, comes back so separated.
std::optional<QString> FindSettingText(const QSettings& settings, const QString& key);

}  // namespace qv
