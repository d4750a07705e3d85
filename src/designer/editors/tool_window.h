// TToolWindow: the base of the designer's dockable windows. A double click on the caption collapses the window to that
// caption or restores it. Its Qt parent owns it; closing only hides it.
#pragma once

#include <QDockWidget>

class QVBoxLayout;

namespace qv {

class TToolWindow : public QDockWidget {
public:
    bool IsCollapsed() const { return FRestoreHeight > 0; }
    void SetCollapsed(bool collapsed);
    /// Shows the window, at its full height.
    void ShowRestored();

protected:
    /// `size` is what the window asks for until the user sizes it.
    TToolWindow(const char* name, const QString& caption, QSize size, QWidget* parent);

    QVBoxLayout& Body() const { return *FBody; }
    /// Appends a title strip to a column of the window.
    static void AddHeading(QVBoxLayout& column, const QString& text);
    /// Runs after the window was collapsed or restored.
    virtual void HeightChanged() = 0;

    bool event(QEvent* event) override;

private:
    QWidget* FContent;
    QVBoxLayout* FBody;
    int FRestoreHeight = 0;  // while collapsed
};

}  // namespace qv
