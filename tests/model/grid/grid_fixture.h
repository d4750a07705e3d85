// A grid control on the screen, over a page of 4 rows of 4 cells that are 100 by 25 pixels each.
#pragma once

#include <initializer_list>
#include <vector>

#include <QTest>
#include <gtest/gtest.h>

#include "model/grid/report_ctrl.h"
#include "model/registration.h"
#include "model/report.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"
#include "support/user_input.h"

namespace qv::test {

class TGridFixture : public testing::Test {
protected:
    using TWidths = std::vector<int>;
    struct TPlace {
        int Row;
        int Column;
    };

    TGridFixture() {
        RegisterModel();
        Page.SetState(kStateDesigning);
        Page.NewTable(4, 4);
        for (const auto& row : Page.Rows) {
            for (const auto& cell : row->Cells) {
                // CellWidth is only the wanted width; CellRect, which the tests read, follows at
                // the next layout. So it is set before the page is bound and shown.
                cell->CellWidth = 100;
            }
        }
        Grid.SetReport(&Page);
        // Connected after SetReport, so binding the page leaves no entry in Changes.
        Grid.BeforeDocChanged = [this](const QString& infos) { Changes << "before " + infos; };
        Grid.AfterDocChanged = [this](const QString& infos) { Changes << "after " + infos; };
        ShowActive(Grid);
    }

    TQvReportCell& Cell(int row, int column) { return *Page.Rows.at(row)->Cells.at(column); }
    QPoint Centre(int row, int column) { return Cell(row, column).CellRect.ToQt().center(); }
    // A point on the line itself, at half the cell's height; tests step left or right from it to
    // probe how near counts.
    QPoint RightEdge(int row, int column) { return {Cell(row, column).CellRect.Right, Centre(row, column).y()}; }
    void Click(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(&Grid, Qt::LeftButton, modifiers, at);
    }

    // The order of the places is kept, and comparisons with SelectedCells depend on it.
    TQvCellList Cells(std::initializer_list<TPlace> places) {
        TQvCellList cells;
        for (const TPlace& place : places) {
            cells.push_back(&Cell(place.Row, place.Column));
        }
        return cells;
    }
    void Select(std::initializer_list<TPlace> places) { Grid.SetSelection(Cells(places)); }
    // Drops the selection made before and leaves the merged cell selected for the next command.
    void Merge(std::initializer_list<TPlace> places) {
        Select(places);
        Grid.MergeSelection();
    }

    TWidths Widths(int row) {
        TWidths widths;
        for (const auto& cell : Page.Rows.at(row)->Cells) {
            widths.push_back(cell->CellRect.Width());
        }
        return widths;
    }

    TScriptedPrompts Prompts;
    TQvReport Page;
    // Declared after Page, so it is destroyed first and the page is still there when the control
    // lets go of it.
    TQvReportCtrl Grid;
    QStringList Changes;
};

}  // namespace qv::test
