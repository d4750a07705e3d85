// Settings are ini files: the user's own in the configuration folder, and the host's beside its program.
#pragma once

#include <memory>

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

}  // namespace qv
