// The designer's menus, tool bars, popup menus and status bar. All of them belong to the client panel.
#pragma once

#include <span>
#include <vector>

#include "platform/geometry.h"

class QLabel;
class QMenu;
class QToolBar;
class QWidget;

namespace qv {

class TObjectPalette;
class TQvDesignForm;
class TQvReport;

class TCommandBars {
public:
    explicit TCommandBars(TQvDesignForm& form);

    TObjectPalette& ObjectsBar() const { return *FObjectsBar; }
    const std::vector<QToolBar*>& ToolBars() const { return FToolBars; }
    void SetMainMenuVisible(bool visible);
    /// Offers what suits the page, and names its parent in the status bar.
    void ShowPage(const TQvReport& page);
    void ShowPointer(TPoint position);

private:
    using TItems = std::span<const char* const>;

    void Fill(QWidget& bar, TItems items);
    QMenu* NewMenu(const char* name, TItems items);
    QToolBar* AddToolBar(const char* name, const QString& caption, TItems items);
    void AddToolBars();
    void AddMainMenu();
    void AddPopups();
    void PopUpOnWorkSpace(QPoint position);
    void PrepareGridPopup();
    void PrepareObjectPopup();

    TQvDesignForm& FForm;
    TObjectPalette* FObjectsBar;
    std::vector<QToolBar*> FToolBars;
    /// The menus and tool bars of report pages.
    std::vector<QWidget*> FReportPageBars;
    QMenu* FGridPopup = nullptr;
    QMenu* FObjectPopup = nullptr;
    QLabel* FPointerPanel;
    QLabel* FPagePanel;
};

/// Hides the menus, items and tool windows that the host has named.
void ApplyHostSettings(TQvDesignForm& form);

}  // namespace qv
