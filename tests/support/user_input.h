// Plays mouse and keyboard on a widget, and keeps pictures of it for whoever wants to look.
#pragma once

#include <QImage>
#include <QPoint>

class QWidget;

namespace qv::test {

/// Shows a window and waits until it has the keyboard.
void ShowActive(QWidget& window);

/// Presses the left button, moves by way of the middle and releases it.
void Drag(QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {});
/// Moves the pointer with the given buttons held.
void MoveMouse(QWidget& widget, QPoint to, Qt::MouseButtons buttons = {}, Qt::KeyboardModifiers modifiers = {});
/// The whole sequence that a window system sends: press, release, double click, release.
void DoubleClick(QWidget& widget, QPoint at);

/// What the widget shows. When QV_SCREENSHOTS names a folder, the picture is also saved there under the name.
QImage Screenshot(QWidget& widget, const QString& name);

}  // namespace qv::test
