/*
 * Supplies the Qt application when the host has none, and lets long operations run the event loop.
 * EnsureApplication has to come first where windows are wanted, since HasDisplay answers false
 * without a QApplication.
 */
#include "platform/application.h"

#include <array>
#include <chrono>

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace qv {
namespace {

bool EnvironmentNamesDisplay() {
    // A platform named in QT_QPA_PLATFORM counts as well, because the "-platform" option would
    // override that choice.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

/// Qt's own dialogs speak Chinese like ours.
void InstallTranslation(QApplication& application) {
    // The application owns the translator as its parent, so nothing here deletes it, even when
    // loading fails.
    auto* translator = new QTranslator(&application);
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

}  // namespace

void EnsureApplication() {
    if (QCoreApplication::instance()) {
        return;
    }
    // Qt keeps references to its arguments.
    static char name[] = "qvreport";
    static char option[] = "-platform";
    static char offscreen[] = "offscreen";
    static std::array<char*, 4> arguments = {name, option, offscreen, nullptr};
    // With a count of 1 Qt sees only the name; with 3 it also reads "-platform offscreen". The
    // count is static because Qt keeps a reference to it too.
    static int count = EnvironmentNamesDisplay() ? 1 : 3;

    // Never destroyed: a host may release its objects as late as it likes, even while the process exits.
    auto* application = new QApplication(count, arguments.data());
    QApplication::setQuitOnLastWindowClosed(false);
    InstallTranslation(*application);
}

bool HasDisplay() {
    // The cast also fails for a host with a bare QCoreApplication, which cannot show windows.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return false;
    }
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

void ProcessMessages() {
    QCoreApplication::processEvents();
}

void ProcessMessagesNowAndThen() {
    constexpr auto kInterval = std::chrono::milliseconds(10);
    static std::chrono::steady_clock::time_point next;
    if (const auto now = std::chrono::steady_clock::now(); now >= next) {
        // Set before the events run, so a handler that calls back here within the interval does
        // not start a nested pass.
        next = now + kInterval;
        ProcessMessages();
    }
}

}  // namespace qv
