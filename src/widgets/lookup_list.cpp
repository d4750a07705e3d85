/*
 * Shows a copy of a data set's records in a grid inside a popup and reports the index of the
 * chosen one. The constructor applies the options and fills the grid before the panel is shown.
 * Mouse and Enter both end in TakeRow, which reports the row and then closes the panel.
 */
#include "widgets/lookup_list.h"

#include <algorithm>

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSizeGrip>
#include <QTableWidget>

#include "platform/data/data_set.h"
#include "widgets/flat_edit.h"

namespace qv {
namespace {

constexpr int kMinListWidth = 50;
constexpr int kMinListHeight = 70;

}  // namespace

TfrmQvEdList::TfrmQvEdList(QWidget& edit, TDataSet& records, const TLookupListOptions& options)
    : TQvPopupPanel(&edit), FGrid(new QTableWidget) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // The layout makes this panel the parent, and so the owner, of the grid.
    layout->addWidget(FGrid);
    if (options.GridResize) {
        layout->addWidget(new QSizeGrip(this), 0, Qt::AlignRight);
    }
    setMinimumSize(kMinListWidth, kMinListHeight);
    // The explicit size also sets WA_Resized, which keeps Popup from adjusting the list to its
    // size hint. With a GridWidth of 320, an edit 400 wide gets a list 400 wide.
    resize(std::max(options.GridWidth, edit.width()), options.GridHeight);
    setFocusProxy(FGrid);
    ApplyOptions(options);
    Fill(records);

    const auto taking =
        options.OpWay == TOpWay::owSgClick ? &QTableWidget::cellClicked : &QTableWidget::cellDoubleClicked;
    connect(FGrid, taking, this, [this](int row) { TakeRow(row); });
}

void TfrmQvEdList::ApplyOptions(const TLookupListOptions& options) {
    const auto has = [&](unsigned bits) { return (options.GridOptions & bits) != 0; };
    FGrid->setFrameShape(NoFrame);
    FGrid->setEditTriggers(QTableWidget::NoEditTriggers);
    FGrid->setSelectionBehavior(QTableWidget::SelectRows);
    FGrid->setSelectionMode(QTableWidget::SingleSelection);
    // Qt has one switch for the lines of both directions, so either bit shows them all.
    FGrid->setShowGrid(has(dgColLines | dgRowLines));
    FGrid->setTabKeyNavigation(has(dgTabs));
    FGrid->verticalHeader()->setVisible(has(dgIndicator));

    QHeaderView& titles = *FGrid->horizontalHeader();
    titles.setVisible(has(dgTitles));
    titles.setSectionResizeMode(has(dgColumnResize) ? QHeaderView::Interactive : QHeaderView::Fixed);
    titles.setStretchLastSection(true);
    titles.setHighlightSections(false);

    FGrid->setFont(options.DefaultFont ? options.DlgFont : options.GridFont);
    titles.setFont(options.DefaultFont ? options.DlgFont : options.TitleFont);
    QPalette colors = FGrid->palette();
    colors.setColor(QPalette::Base, ToQColor(options.GridColor));
    colors.setColor(QPalette::Window, ToQColor(options.FixColor));
    colors.setColor(QPalette::Button, ToQColor(options.FixColor));
    FGrid->setPalette(colors);
}

void TfrmQvEdList::Fill(TDataSet& records) {
    // Read before the loop below moves the data set off this record.
    const int current = records.RecordIndex();
    const TPositionGuard position(records);
    FGrid->setRowCount(records.RecordCount());
    FGrid->setColumnCount(records.FieldCount());
    for (int column = 0; column < records.FieldCount(); ++column) {
        FGrid->setHorizontalHeaderItem(column, new QTableWidgetItem(records.Field(column).DisplayName().Wide()));
        FGrid->setColumnHidden(column, !records.Field(column).Visible);
    }
    for (records.First(); !records.Eof(); records.Next()) {
        for (int column = 0; column < records.FieldCount(); ++column) {
            // The row equals the record index, and TakeRow hands that number out as the record.
            // Sorting the grid or leaving out rows would break this; fields that are not visible
            // are therefore hidden columns, not missing ones.
            FGrid->setItem(records.RecordIndex(), column,
                           new QTableWidgetItem(records.Field(column).DisplayText().Wide()));
        }
    }
    FGrid->resizeColumnsToContents();
    FGrid->setCurrentCell(current, 0);
}

void TfrmQvEdList::keyPressEvent(QKeyEvent* event) {
    if (IsEnterKey(*event)) {
        TakeRow(FGrid->currentRow());
    } else {
        TQvPopupPanel::keyPressEvent(event);
    }
}

void TfrmQvEdList::TakeRow(int row) {
    // A list gives one record at most: with single-click taking, the second half of a double click
    // finds the panel hidden. OnTake runs before closing, so its handler still sees the list open.
    if (IsPoppedUp()) {
        Fire(OnTake, row);
        ClosePopup();
    }
}

}  // namespace qv
