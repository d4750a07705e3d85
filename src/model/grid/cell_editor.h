// TQvEdit: the multi-line edit that lies over a cell while its text is edited in place. For a cell that names a data
// field it also offers that field's values in a list. It is a child of the grid control, which stores the text.
#pragma once

#include <QTextEdit>

#include "model/cell.h"
#include "widgets/events.h"

class QCompleter;
class QStringListModel;
class QToolButton;

namespace qv {

/// The list shows the records in which some field contains the text, or what follows a "+" in it; the chosen value
/// replaces the text, or its part from the "+" on.
class TQvEdit : public QTextEdit {
public:
    /// Takes the text and the look of the cell, with the font scaled like the page.
    TQvEdit(QWidget& parent, TQvReportCell& cell, double scale);

    /// With the line breaks of the model.
    TText Text() const;
    /// Covers the rectangle, but never gets lower than one line.
    void PlaceOver(const QRect& rect);

    TNotifyEvent OnChange;
    TNotifyEvent OnEscape;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TakeLookOf(const TQvReportCell& cell, double scale);
    void SetUpLookup();
    void TextChanged();
    void DropDown();
    void TakeItem(const QString& item);

    TWeakRef<TQvReportCell> FCell;
    // These three exist only with a data field.
    QToolButton* FButton = nullptr;
    QStringListModel* FItems = nullptr;
    QCompleter* FList = nullptr;
    bool FLookup = false;
};

}  // namespace qv
