/*
 * Wraps a line edit, a plain text edit and a date edit as report objects. The widget holds the
 * text, the read-only flag and the date; the objects themselves keep just the password character
 * and the date format, which the setters apply to the widget. Loading calls the same setters in
 * the order of the saved fields. The date picker runs the click handler when its date changes, so
 * its setters block the widget's signals.
 */
#include "model/dialog/edit_controls.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "model/designer_link.h"
#include "model/property_table.h"
#include "platform/stream.h"

namespace qv {

// The edit box

const TQvClass TQvEditControl::kClass{"TQvEditControl", 1055, 1375, CreateView<TQvEditControl>};

TQvEditControl::TQvEditControl() {
    AttachControl(std::make_unique<QLineEdit>(BaseName().Wide()), {121, 21}, kColorWindow);
    RouteMouseClicks(Box());
}

QLineEdit& TQvEditControl::Box() const {
    return *static_cast<QLineEdit*>(Control());
}

TText TQvEditControl::Text() const {
    return TText(Box().text());
}

void TQvEditControl::SetText(const TText& text) {
    Box().setText(text.Wide());
}

bool TQvEditControl::ReadOnly() const {
    return Box().isReadOnly();
}

void TQvEditControl::SetReadOnly(bool readOnly) {
    Box().setReadOnly(readOnly);
}

void TQvEditControl::SetPasswordChar(const TText& text) {
    // A zero byte counts as no character, because that is how SaveToStream stores an empty one. Of
    // "*#" the "*" stays, and the style sheet gets its code, 42.
    FPasswordChar = text.IsEmpty() || text[0] == '\0' ? TText() : text.Sub(0, 1);
    const bool hidden = !FPasswordChar.IsEmpty();
    Box().setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    Box().setStyleSheet(
        hidden ? QString("lineedit-password-character: %1").arg(int{FPasswordChar.Wide().at(0).unicode()}) : QString());
}

void TQvEditControl::LoadFromStream(TStream& stream) {
    TQvStdControl::LoadFromStream(stream);
    SetText(stream.ReadString());
    SetReadOnly(stream.ReadBoolean());
    SetPasswordChar(TText() + stream.ReadValue<char>());
}

void TQvEditControl::SaveToStream(TStream& stream) const {
    TQvStdControl::SaveToStream(stream);
    stream.WriteString(Text());
    stream.WriteBoolean(ReadOnly());
    stream.WriteValue(FPasswordChar.IsEmpty() ? '\0' : FPasswordChar[0]);
}

void TQvEditControl::DefineProperties(TQvPropTable& table) const {
    using TSelf = TQvEditControl;
    TQvStdControl::DefineProperties(table);
    table.AddProperty("Text", kPropText);
    table.AddProperty("ReadOnly", kPropBoolean);
    table.AddProperty("PasswordChar", kPropText);
    table.BindSetter("TEXT", &TSelf::Text, &TSelf::SetText);
    table.BindSetter("READONLY", &TSelf::ReadOnly, &TSelf::SetReadOnly);
    table.BindSetter("PASSWORDCHAR", &TSelf::FPasswordChar, &TSelf::SetPasswordChar);
}

// The memo

const TQvClass TQvMemoControl::kClass{"TQvMemoControl", 1063, 1383, CreateView<TQvMemoControl>};

TQvMemoControl::TQvMemoControl() {
    AttachControl(std::make_unique<QPlainTextEdit>(BaseName().Wide()), {185, 89}, kColorWindow);
    // A scroll area receives its mouse events through the viewport, so routing the memo widget
    // itself would miss clicks in the text.
    RouteMouseClicks(*Box().viewport());
    // Otherwise Tab would insert a tab character and keep the keyboard focus in the memo.
    Box().setTabChangesFocus(true);
}

QPlainTextEdit& TQvMemoControl::Box() const {
    return *static_cast<QPlainTextEdit*>(Control());
}

TText TQvMemoControl::Text() const {
    // Qt separates the lines with a bare LF, so "a\nb" becomes "a\r\nb".
    return TText(Box().toPlainText().replace("\n", "\r\n"));
}

void TQvMemoControl::SetText(const TText& text) {
    Box().setPlainText(text.Wide());
}

bool TQvMemoControl::ReadOnly() const {
    return Box().isReadOnly();
}

void TQvMemoControl::SetReadOnly(bool readOnly) {
    Box().setReadOnly(readOnly);
}

// The order matters: BeforeChange has to record the old text before SetText replaces it, and
// AfterChange repaints with the new one. Without an open designer the condition fails before
// EditStrings is called. Join puts no break after the last line, so editing does not add one.
void TQvMemoControl::EditLines() {
    TQvDesigner* designer = CurrentDesigner();
    TStringList lines = TStringList::FromText(Text());
    if (designer && EditStrings(lines)) {
        designer->BeforeChange();
        SetText(lines.Join("\r\n"));
        designer->AfterChange();
    }
}

void TQvMemoControl::LoadFromStream(TStream& stream) {
    TQvStdControl::LoadFromStream(stream);
    SetText(stream.ReadString());
    SetReadOnly(stream.ReadBoolean());
}

void TQvMemoControl::SaveToStream(TStream& stream) const {
    TQvStdControl::SaveToStream(stream);
    stream.WriteString(Text());
    stream.WriteBoolean(ReadOnly());
}

void TQvMemoControl::DefineProperties(TQvPropTable& table) const {
    using TSelf = TQvMemoControl;
    TQvStdControl::DefineProperties(table);
    table.AddProperty("Lines", kPropLongText, {}, [](TQvObject& self) { static_cast<TSelf&>(self).EditLines(); });
    table.AddProperty("Lines.Count", kPropScriptOnly);
    table.AddProperty("ReadOnly", kPropBoolean);
    table.AddProperty("Text", kPropScriptOnly);
    table.BindSetter("TEXT", &TSelf::Text, &TSelf::SetText);
    table.BindSetter("READONLY", &TSelf::ReadOnly, &TSelf::SetReadOnly);
    BindStringList(
        table, "LINES", [](TQvObject& self) { return TStringList::FromText(static_cast<TSelf&>(self).Text()); },
        [](TQvObject& self, const TStringList& lines) {
            // Only a final break keeps an empty last line.
            const bool endsEmpty = !lines.IsEmpty() && lines[lines.Count() - 1].IsEmpty();
            // The lines "a" and "b" become "a\r\nb", without a break at the end. For an empty list
            // the IsEmpty test above keeps the index Count() - 1 from being used as -1.
            static_cast<TSelf&>(self).SetText(endsEmpty ? lines.Text() : lines.Join("\r\n"));
        });
}

// The date picker

const TQvClass TQvDateEditControl::kClass{"TQvDateEditControl", 1341, 1757, CreateView<TQvDateEditControl>};

TQvDateEditControl::TQvDateEditControl() {
    AttachControl(std::make_unique<QDateEdit>(QDate::currentDate()), {145, 21}, kColorWindow);
    Picker().setLocale(QLocale::Chinese);
    Picker().setCalendarPopup(true);
    // Applies the field's initial value, so that the widget and FDateFormat agree before a load or
    // a script sets the format.
    SetDateFormat(FDateFormat);
    QObject::connect(&Picker(), &QDateEdit::dateChanged, Control(), [this] { ClickHandler(); });
}

QDateEdit& TQvDateEditControl::Picker() const {
    return *static_cast<QDateEdit*>(Control());
}

TDateTime TQvDateEditControl::Date() const {
    const QDate date = Picker().date();
    // A date that cannot be encoded yields a default TDateTime instead of an error.
    return TryEncodeDateTime({date.year(), date.month(), date.day()}).value_or(TDateTime());
}

void TQvDateEditControl::SetDate(TDateTime date) {
    // Blocks the widget's signals until the end of the method, so a script that sets the date in
    // its own click handler does not start the handler again.
    const QSignalBlocker noClick(Control());
    const TDateParts parts = DecodeDateTime(date);
    Picker().setDate({parts.Year, parts.Month, parts.Day});
}

void TQvDateEditControl::SetDateFormat(TDateFormat format) {
    const QSignalBlocker noClick(Control());
    FDateFormat = format;
    // Month 3, day 5 reads 3月5日 in the long format and 03-05 in the short one.
    Picker().setDisplayFormat(format == TDateFormat::dfLong ? "yyyy年M月d日" : "yyyy-MM-dd");
}

void TQvDateEditControl::LoadFromStream(TStream& stream) {
    TQvStdControl::LoadFromStream(stream);
    // The stream holds the format alone, so the picker keeps the date it had.
    SetDateFormat(static_cast<TDateFormat>(stream.ReadByte()));
}

void TQvDateEditControl::SaveToStream(TStream& stream) const {
    TQvStdControl::SaveToStream(stream);
    stream.WriteValue(FDateFormat);
}

void TQvDateEditControl::DefineProperties(TQvPropTable& table) const {
    using TSelf = TQvDateEditControl;
    TQvStdControl::DefineProperties(table);
    table.AddProperty("Date", kPropScriptOnly);
    table.AddEnumProperty("DateFormat", "dfShort;dfLong", {}, {0, 1});
    table.Bind<TSelf>("DATE", &TSelf::Date,
                      [](TSelf& self, const TVariant& value) { self.SetDate(value.ToDateTime()); });
    table.BindSetter("DATEFORMAT", &TSelf::FDateFormat, &TSelf::SetDateFormat);
}

}  // namespace qv
