// The strip at the right of the designer in which the tool windows dock, behind a splitter whose grip collapses it.
// It owns the area to its left and the docked windows.
#pragma once

#include <QSplitter>

class QMainWindow;

namespace qv {

class TToolWindow;

class TQvDockSite : public QSplitter {
public:
    explicit TQvDockSite(QWidget* area);

    /// Docks the window below those before it. The site is hidden while all its windows are.
    TToolWindow& AddWindow(const char* name, const QString& caption, QWidget* content);
    void ToggleCollapsed();

protected:
    QSplitterHandle* createHandle() override;

private:
    void FollowWindows();

    QMainWindow* FSite;
    int FCollapsedSize = 0;
};

}  // namespace qv
