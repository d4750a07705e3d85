// The tool bar of the objects that can be put on the page shown. Exactly one of its buttons is down.
// A button's data is its tag: -1 selects, 0 and 1 are object kinds, and from 10 on they count the add-in objects.
#pragma once

#include <vector>

#include <QToolBar>

class QActionGroup;

namespace qv {

class TQvReport;
struct TQvClass;

class TObjectPalette : public QToolBar {
public:
    TObjectPalette();

    /// None while the select tool is down.
    const TQvClass* ChosenClass() const;
    QAction& SelectTool() const { return *FSelectTool; }
    QAction& CellTool() const { return *FTools.front().Button; }
    /// Shows the buttons that suit the page.
    void FilterFor(const TQvReport& page);

private:
    enum class TPlace { ReportPage, Dialog, DialogOrDataPage };

    struct TTool {
        QAction* Button;
        const TQvClass* Class;
        TPlace Place;
    };

    QAction* AddButton(const char* name, int tag, const QIcon& icon, const QString& hint);

    QActionGroup* FGroup;
    QAction* FSelectTool;
    std::vector<TTool> FTools;
};

}  // namespace qv
