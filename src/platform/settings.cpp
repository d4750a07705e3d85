/*
 * Locates and opens the ini files of the user and of the host program, and looks up their values
 * without regard to letter case.
 */
#include "platform/settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "platform/files.h"

namespace qv {

QString ConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/QVReport/";
}

std::unique_ptr<QSettings> OpenUserSettings(const QString& name) {
    return std::make_unique<QSettings>(ConfigFolder() + name + ".ini", QSettings::IniFormat);
}

QString HostSettingsPath() {
    // The name as spelt here is also the fallback when the folder has no such file, so the path is
    // never empty.
    const QString name = "QVReport.ini";
    // Name filters ignore case.
    return HostFolder() + QDir(HostFolder()).entryList({name}, QDir::Files).value(0, name);
}

std::unique_ptr<QSettings> OpenHostSettings() {
    return std::make_unique<QSettings>(HostSettingsPath(), QSettings::IniFormat);
}

std::optional<QString> FindSettingText(const QSettings& settings, const QString& key) {
    for (const QString& each : settings.allKeys()) {
        if (each.compare(key, Qt::CaseInsensitive) == 0) {
            // QSettings splits an unquoted value at its commas, so "a,b" arrives as a list and is
            // joined again. The first key that matches wins.
            const QVariant value = settings.value(each);
            return value.typeId() == QMetaType::QStringList ? value.toStringList().join(',') : value.toString();
        }
    }
    return std::nullopt;
}

}  // namespace qv
