/*
 * Sends synthetic input straight to a widget and takes pictures of it. Drag builds on MoveMouse,
 * so a widget sees a press, two moves with the left button held and a release. The events are
 * handled before the calls return, so a test can check the outcome at once.
 */
#include "support/user_input.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace qv::test {

void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    // ASSERT leaves just this helper; the calling test goes on after the failure.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void MoveMouse(QWidget& widget, QPoint to, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    // A move has no button of its own; the held ones go in the separate set.
    QMouseEvent move(QEvent::MouseMove, to, widget.mapToGlobal(to), Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(&widget, &move);
}

void Drag(QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) {
    QTest::mousePress(&widget, Qt::LeftButton, modifiers, from);
    MoveMouse(widget, (from + to) / 2, Qt::LeftButton, modifiers);
    MoveMouse(widget, to, Qt::LeftButton, modifiers);
    QTest::mouseRelease(&widget, Qt::LeftButton, modifiers, to);
}

void DoubleClick(QWidget& widget, QPoint at) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(&widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, at);
}

QImage Screenshot(QWidget& widget, const QString& name) {
    const QImage image = widget.grab().toImage();
    // An unset variable and an empty one both mean that nothing is saved.
    if (const QString folder = qEnvironmentVariable("QV_SCREENSHOTS"); !folder.isEmpty()) {
        image.save(QDir(folder).filePath(name + ".png"));
    }
    return image;
}

}  // namespace qv::test
