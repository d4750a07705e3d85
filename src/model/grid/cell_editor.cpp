/*
 * A text editor laid over a grid cell, taking its font, colours and alignment from it. If the cell
 * has a data field, each edit also searches that field's data set and offers the matches in a
 * popup list. The path runs from TextChanged through DropDown and MatchingValues to the list, and
 * back through TakeItem, which pauses the lookup so that inserting a choice starts no new search.
 * Callers follow the editing through OnChange and OnEscape.
 */
#include "model/grid/cell_editor.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStringListModel>
#include <QToolButton>

#include "platform/data/data_set.h"
#include "platform/graphics/font_resolver.h"
#include "platform/rounding.h"
#include "platform/scope_guard.h"
#include "widgets/dialog_form.h"
#include "widgets/flat_edit.h"

namespace qv {
namespace {

constexpr int kDropDownRows = 15;
constexpr int kButtonWidth = 14;
constexpr int kItemPadding = 10;
constexpr QChar kKeyMark = u'+';

Qt::Alignment ToQtAlignment(TQvHAlign alignment) {
    if (alignment == TQvHAlign::Center) {
        return Qt::AlignHCenter;
    }
    return alignment == TQvHAlign::Right ? Qt::AlignRight : Qt::AlignLeft;
}

// The text after the first mark is the key: "A+bc" searches for "bc". With nothing after it the
// rest counts, so "abc+" and "abc" both search for "abc".
TText SearchKey(QString text) {
    const QString afterMark = text.section(kKeyMark, 1).trimmed();
    return TText(afterMark.isEmpty() ? text.remove(kKeyMark) : afterMark);
}

// A record matches when any of its fields contains the key, but the value offered comes from the
// given field. Values found in several records are listed repeatedly.
QStringList MatchingValues(const TField& field, const TText& key) {
    QStringList values;
    TDataSet& records = field.DataSet();
    // An empty key would match every record, so it yields no list.
    if (key.IsEmpty() || !records.Active()) {
        return values;
    }
    // The scan moves the current record of a data set that others may be using; the guard keeps
    // their position.
    const TPositionGuard position(records);
    for (records.First(); !records.Eof(); records.Next()) {
        if (std::ranges::any_of(records.Fields(), [&](const auto& any) { return any->AsString().Contains(key); })) {
            values << field.AsString().Wide();
        }
    }
    return values;
}

}  // namespace

TQvEdit::TQvEdit(QWidget& parent, TQvReportCell& cell, double scale) : QTextEdit(&parent), FCell(&cell) {
    setAcceptRichText(false);
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setToolTip("按ESC键退出编辑状态");
    TakeLookOf(cell, scale);
    setPlainText(cell.GetText().Wide());
    moveCursor(QTextCursor::End);
    if (cell.GetDataField()) {
        SetUpLookup();
    }
    // Connected last, so that filling in the cell's text neither fires OnChange nor opens the
    // list.
    connect(this, &QTextEdit::textChanged, this, [this] { TextChanged(); });
}

void TQvEdit::TakeLookOf(const TQvReportCell& cell, double scale) {
    TLogFont font = cell.LogFont;
    // The font follows the zoom: height 12 at scale 1.25 gives 15.
    font.Height = RoundEven(font.Height * scale);
    setFont(ToQFont(font));

    QPalette colors = palette();
    colors.setColor(QPalette::Base, ToQColor(cell.FillColor == kColorNone ? kColorWhite : cell.FillColor));
    colors.setColor(QPalette::Text, ToQColor(cell.FontColor));
    setPalette(colors);

    QTextOption option = document()->defaultTextOption();
    option.setAlignment(ToQtAlignment(cell.HAlign));
    document()->setDefaultTextOption(option);
    document()->setDocumentMargin(0);
}

void TQvEdit::SetUpLookup() {
    FLookup = true;
    FButton = NewToolButton(TIcon::DropDown, {}, [this] { DropDown(); });
    FButton->setParent(this);
    // Clicking the button must not take the focus away from the text.
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->setCursor(Qt::ArrowCursor);
    // Reserves the strip under the button so that text does not run beneath it.
    setViewportMargins(0, 0, kButtonWidth, 0);

    FItems = new QStringListModel(this);
    FList = new QCompleter(FItems, this);
    FList->setWidget(this);
    // The items are already filtered, and a match may lie in another field. The completer's own
    // prefix filter would hide such values.
    FList->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    FList->setMaxVisibleItems(kDropDownRows);
    FList->popup()->setFont(font());
    connect(FList, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& item) { TakeItem(item); });
}

TText TQvEdit::Text() const {
    // The widget separates lines with a bare line feed, the result with CR LF: "a\nb" becomes
    // "a\r\nb".
    return TText(toPlainText().replace(u'\n', "\r\n"));
}

void TQvEdit::PlaceOver(const QRect& rect) {
    // A row lower than the font still gets one full line of height. The button is placed
    // afterwards because it uses the new size.
    setGeometry(rect.x(), rect.y(), rect.width(), std::max(rect.height(), fontMetrics().height()));
    if (FButton) {
        FButton->setGeometry(width() - kButtonWidth, 0, kButtonWidth, height());
    }
    verticalScrollBar()->setValue(0);
    ensureCursorVisible();
}

void TQvEdit::TextChanged() {
    Fire(OnChange);
    if (!FLookup) {
        return;
    }
    FList->popup()->hide();
    // Text that equals an item of the last list needs no further search.
    if (!FItems->stringList().contains(toPlainText())) {
        RunReportingErrors([this] { DropDown(); });
    }
}

void TQvEdit::DropDown() {
    const TField* field = FCell ? FCell->GetDataField() : nullptr;
    const QStringList items = field ? MatchingValues(*field, SearchKey(toPlainText())) : QStringList();
    // The model is replaced even when nothing was found, so TextChanged does not compare with
    // outdated items.
    FItems->setStringList(items);
    if (items.isEmpty()) {
        return;
    }
    // The list takes its width from this rectangle, which grows to the longest item plus padding
    // but is never narrower than the editor.
    QRect anchor = rect();
    for (const QString& item : items) {
        anchor.setWidth(std::max(anchor.width(), fontMetrics().horizontalAdvance(item) + kItemPadding));
    }
    FList->complete(anchor);
}

void TQvEdit::TakeItem(const QString& item) {
    // While this is false TextChanged still fires OnChange but returns before searching.
    const TScopedValue paused(FLookup, false);
    const QString text = toPlainText();
    const qsizetype mark = text.indexOf(kKeyMark);
    // The choice replaces everything from the first mark on, the mark included: "A+bc" with the
    // item "Bcd" becomes "ABcd". Without a mark it replaces the whole text.
    setPlainText(mark < 0 ? item : text.left(mark) + item);
    moveCursor(QTextCursor::End);
}

bool TQvEdit::event(QEvent* event) {
    // Escape must not be taken by a shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Accepting the override makes Qt deliver Escape as an ordinary key press, which then
        // reaches keyPressEvent.
        event->accept();
        return true;
    }
    return QTextEdit::event(event);
}

// With the list open, Escape closes only the list; the next Escape fires OnEscape. Enter likewise
// goes to an open list and otherwise to the text.
void TQvEdit::keyPressEvent(QKeyEvent* event) {
    const bool escape = event->key() == Qt::Key_Escape;
    if (FList && FList->popup()->isVisible() && (escape || IsEnterKey(*event))) {
        event->ignore();  // the list acts on what its editor leaves
    } else if (escape) {
        Fire(OnEscape);
    } else {
        QTextEdit::keyPressEvent(event);
    }
}

}  // namespace qv
