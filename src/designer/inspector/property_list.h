// TPropertyList: the inspector's two columns of names and values, with the edit and the buttons of the current row.
// It owns the rows. Any of its events may replace them.
#pragma once

#include <functional>
#include <vector>

#include <QAbstractScrollArea>
#include <QElapsedTimer>

#include "designer/inspector/property_row.h"

class QKeyEvent;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace qv {

class TQvPopupPanel;

class TPropertyList : public QAbstractScrollArea {
public:
    explicit TPropertyList(QWidget* parent = nullptr);

    /// Goes back to the row of the name that was current, else to the first. Text not yet committed is dropped.
    void SetRows(std::vector<TProp> rows);
    const std::vector<TProp>& Rows() const { return FRows; }
    /// None without rows.
    const TProp* Current() const;
    /// In the viewport.
    QRect RowRect(int row) const;

    int NameWidth() const { return FNameWidth; }
    bool IsLocked() const { return FLocked; }
    /// A locked list shows no rows and takes no input.
    void SetLocked(bool locked);

    std::function<void(int row)> OnCommit;
    TNotifyEvent OnCurrentChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Rows, layout and painting (property_list.cpp).
    int RowCount() const { return static_cast<int>(FRows.size()); }
    int RowHeight() const;
    bool IsOnSplitter(int x) const;
    void SelectRow(int row);
    void ShowRow(int row);
    void ScrollToCurrent();
    void LayOut();
    void PlaceControls();
    void DrawRow(QPainter& painter, int row) const;

    // Editing the current row (property_list_editing.cpp).
    void CreateControls();
    bool CanEdit() const { return Current() && !FLocked; }
    bool HandleEditEvent(QEvent& event);
    bool HandleEditKey(const QKeyEvent& event);
    void SetRowText(const TText& text);
    void CommitEdit();
    bool ActivateRow();
    void OpenEditor();
    void PickColor();
    void DropDown();
    void ChooseItem();
    void UpdateEditHint();

    std::vector<TProp> FRows;
    int FCurrentRow = -1;
    TText FCurrentName;
    int FNameWidth = 100;
    bool FLocked = false;
    bool FCommitting = false;
    bool FSplitterDrag = false;
    QElapsedTimer FLastGridClick;

    QLineEdit* FEdit = nullptr;
    QToolButton* FEditButton = nullptr;
    QToolButton* FComboButton = nullptr;
    TQvPopupPanel* FPopup = nullptr;
    QListWidget* FPopupList = nullptr;
};

}  // namespace qv
