/*
 * Keeps the rows and paints them as two columns that meet at FNameWidth. Just the current row has
 * live widgets: the edit and its buttons are laid over its value, while the other values are
 * painted text. FCurrentRow changes in ShowRow alone, which refills the edit, sets the scroll
 * range and brings the row into view; SelectRow commits typed text before that. Scrolling,
 * resizing and dragging the splitter all end in PlaceControls, so the widgets stay on their row.
 */
#include "designer/inspector/property_list.h"

#include <algorithm>

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

#include "platform/color.h"
#include "platform/graphics/font_resolver.h"
#include "widgets/gradient.h"
#include "widgets/popup_panel.h"

namespace qv {
namespace {

constexpr int kRowPadding = 5;
constexpr int kNameMargin = 5;
constexpr int kValueMargin = 2;
constexpr int kButtonWidth = 14;
constexpr int kSplitterReach = 2;
constexpr int kNarrowestColumn = 6;
constexpr int kOneLine = static_cast<int>(Qt::AlignVCenter) | Qt::TextSingleLine;

}  // namespace

TPropertyList::TPropertyList(QWidget* parent) : QAbstractScrollArea(parent) {
    // The font comes before CreateControls, which copies it to the popup list; the calls after
    // CreateControls need the widgets it makes.
    setFont(ToQFont(TFont("宋体", 9).ToLogFont()));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    CreateControls();
    setFocusProxy(FEdit);
    PlaceControls();
}

void TPropertyList::SetRows(std::vector<TProp> rows) {
    FRows = std::move(rows);
    // The row is found by name because its index may differ in the new rows. An empty list leaves
    // FCurrentName as it was, so the next filled one can still return to that row.
    const auto found = std::ranges::find(FRows, FCurrentName, &TProp::Name);
    ShowRow(found == FRows.end() ? 0 : static_cast<int>(found - FRows.begin()));
}

const TProp* TPropertyList::Current() const {
    // The pointer leads into FRows and is void once SetRows replaces them.
    return FCurrentRow < 0 ? nullptr : &FRows[FCurrentRow];
}

QRect TPropertyList::RowRect(int row) const {
    return {0, row * RowHeight() - verticalScrollBar()->value(), viewport()->width(), RowHeight()};
}

void TPropertyList::SetLocked(bool locked) {
    FLocked = locked;
    ShowRow(FCurrentRow);
}

int TPropertyList::RowHeight() const {
    return fontMetrics().height() + kRowPadding;
}

bool TPropertyList::IsOnSplitter(int x) const {
    // With the names 100 pixels wide, x from 99 to 101 counts as the splitter.
    return std::abs(x - FNameWidth) < kSplitterReach;
}

void TPropertyList::SelectRow(int row) {
    // While OnCommit runs, the current row must stay put, so clicks and arrow keys change nothing.
    if (!FCommitting) {
        CommitEdit();
        ShowRow(row);
    }
}

void TPropertyList::ShowRow(int row) {
    // The upper bound is applied last: without rows, 0 is cut to -1, which Current() takes as no
    // row. With rows, an index past either end becomes the nearest one.
    FCurrentRow = std::min(std::max(row, 0), RowCount() - 1);
    FPopup->ClosePopup();
    if (const TProp* current = Current()) {
        FCurrentName = current->Name;
        FEdit->setReadOnly(current->Is(kPropEditor) && !current->Is(kPropText));
        FEdit->setText(current->ValueText.Wide());
        FEdit->selectAll();
    }
    // Holds without a row too, so that CommitEdit finds nothing to send.
    FEdit->setModified(false);
    // The scroll range must be set before ScrollToCurrent, since the bar cuts its value to the
    // range. The event goes last, as its handler may replace the rows.
    LayOut();
    ScrollToCurrent();
    Fire(OnCurrentChange);
}

void TPropertyList::ScrollToCurrent() {
    const int top = FCurrentRow * RowHeight();
    const int showingBottom = top + RowHeight() - viewport()->height();
    // Moves no further than needed. With 20 rows of 17 pixels in a viewport of 100, row 10 has its
    // top at 170: a bar at 0 goes to 87, one at 200 to 169. The one pixel less keeps the dark line
    // above the row in sight.
    verticalScrollBar()->setValue(std::min(std::max(verticalScrollBar()->value(), showingBottom), top - 1));
}

void TPropertyList::LayOut() {
    QScrollBar& bar = *verticalScrollBar();
    bar.setSingleStep(RowHeight());
    bar.setPageStep(viewport()->height());
    bar.setRange(0, std::max(RowCount() * RowHeight() - viewport()->height(), 0));
    PlaceControls();
}

void TPropertyList::PlaceControls() {
    const QRect row = RowRect(FCurrentRow).adjusted(0, 1, 0, -1);
    // Buttons are packed from the right edge and the edit gets the rest. In a row 200 wide with
    // names of 100, both buttons stand at 186 and 172, and the edit starts at 102 with a width of
    // 69.
    int right = row.width();
    const auto placeButton = [&](QToolButton& button, bool shown) {
        button.setVisible(shown);
        if (shown) {
            right -= kButtonWidth;
            button.setGeometry(right, row.y(), kButtonWidth, row.height());
        }
    };
    placeButton(*FEditButton, CanEdit() && Current()->Is(kPropEditor));
    placeButton(*FComboButton, CanEdit() && Current()->HasChoices());
    const int left = FNameWidth + kValueMargin;
    FEdit->setGeometry(left, row.y(), std::max(right - left - 1, 0), row.height());
    FEdit->setVisible(CanEdit());
    viewport()->update();
}

void TPropertyList::resizeEvent(QResizeEvent* /*event*/) {
    LayOut();
    ScrollToCurrent();
}

void TPropertyList::scrollContentsBy(int /*dx*/, int /*dy*/) {
    // PlaceControls also repaints the viewport, so the base class need not be called.
    PlaceControls();
}

void TPropertyList::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    painter.setFont(font());
    painter.fillRect(viewport()->rect(), Qt::white);
    DrawGradient(painter, QRect(0, 0, FNameWidth - 1, viewport()->height()), TGradientDirection::gdVerticalEnd,
                 ToQColor(kColorButtonFace), Qt::white);
    for (int row = 0; row < RowCount() && !FLocked; ++row) {
        DrawRow(painter, row);
    }
}

void TPropertyList::DrawRow(QPainter& painter, int row) const {
    const QRect rect = RowRect(row);
    const QColor shadow = ToQColor(kColorButtonShadow);
    painter.setPen(Qt::black);
    painter.drawText(QRect(kNameMargin, rect.y(), FNameWidth - kNameMargin - 1, rect.height()), kOneLine,
                     FRows[row].Caption().Wide());
    painter.fillRect(FNameWidth - 1, rect.y(), 1, rect.height(), shadow);
    if (row == FCurrentRow) {
        // Sunken; the edit shows the value.
        painter.fillRect(0, rect.y() - 2, rect.width(), 1, shadow);
        // This line covers the bottom line of the row above, which works because rows are painted
        // from top to bottom.
        painter.fillRect(0, rect.y() - 1, rect.width(), 1, Qt::black);
        painter.fillRect(0, rect.y(), 1, rect.height(), Qt::black);
        painter.fillRect(0, rect.bottom(), rect.width(), 1, ToQColor(kColorSilver));
        return;
    }
    painter.fillRect(0, rect.bottom(), rect.width(), 1, shadow);
    painter.setPen(Qt::darkBlue);
    painter.drawText(rect.adjusted(FNameWidth + 2 * kValueMargin, 0, 0, 0), kOneLine, FRows[row].ValueText.Wide());
}

void TPropertyList::mousePressEvent(QMouseEvent* event) {
    if (!CanEdit()) {
        return;
    }
    FSplitterDrag = IsOnSplitter(event->pos().x());
    if (!FSplitterDrag) {
        // A click below the last row selects the last row, since ShowRow limits the index.
        SelectRow((event->pos().y() + verticalScrollBar()->value()) / RowHeight());
        FEdit->setFocus();
        FLastGridClick.start();
    }
}

void TPropertyList::mouseMoveEvent(QMouseEvent* event) {
    const int x = event->pos().x();
    if (!FSplitterDrag) {
        viewport()->setCursor(CanEdit() && IsOnSplitter(x) ? Qt::SplitHCursor : Qt::ArrowCursor);
    } else if (x >= kNarrowestColumn && x < viewport()->width()) {
        FNameWidth = x;
        PlaceControls();
    }
}

void TPropertyList::mouseReleaseEvent(QMouseEvent* /*event*/) {
    FSplitterDrag = false;
}

void TPropertyList::mouseDoubleClickEvent(QMouseEvent* event) {
    if (RowRect(FCurrentRow).contains(event->pos()) && !IsOnSplitter(event->pos().x())) {
        ActivateRow();
    }
}

}  // namespace qv
