// TToolWindow: the dockable frame of the inspector and of the field browser. A double click on its caption collapses
// it to that caption or restores it. It owns its content.
#pragma once

#include <QDockWidget>

namespace qv {

class TToolWindow : public QDockWidget {
public:
    TToolWindow(const QString& caption, QWidget* content);

    bool IsCollapsed() const { return FRestoreHeight > 0; }
    void SetCollapsed(bool collapsed);
    /// Shows the window at its full height.
    void ShowRestored();

protected:
    bool event(QEvent* event) override;

private:
    QWidget* FContent;
    int FRestoreHeight = 0;  // while collapsed
};

/// The title strip above a list of a tool window, for a layout that takes it over.
QWidget* NewHeading(const QString& text);

}  // namespace qv
