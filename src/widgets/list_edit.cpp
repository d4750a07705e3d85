/*
 * Looks up a value for the edit in a query and writes the chosen one back as text. The triggers
 * meet in RequestLookup; without a handler the path goes on through DropDown to ExecuteLookup,
 * which beeps, takes a single record at once or shows a list. FChanged, typing since the last
 * entry or take, and FFromButton, set while a button or double click is handled, decide whether a
 * search runs and what it asks for.
 */
#include "widgets/list_edit.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

#include "platform/data/data_set.h"
#include "platform/prompts.h"
#include "platform/scope_guard.h"

namespace qv {

TQVListEdit::TQVListEdit(QWidget* parent) : TButtonEdit(parent) {
    constexpr int kMinHeight = 20;
    setToolTip("按Insert键可进行输入选择");
    setMinimumHeight(kMinHeight);
    // textEdited is emitted for typing but not for setText, so a value set by code does not count
    // as changed.
    connect(this, &QLineEdit::textEdited, this, [this] { FChanged = true; });
    connect(&Button(), &QToolButton::pressed, this, [this] { setFocus(); });
    connect(&Button(), &QToolButton::clicked, this, [this] { ButtonClick(); });
}

int TQVListEdit::GetAsInteger() const {
    return text().toInt();
}

void TQVListEdit::SetAsInteger(int value) {
    setText(QString::number(value));
}

void TQVListEdit::SetBtnGlyph(const QIcon& glyph) {
    Button().setIcon(glyph);
}

// Without a query or a name nothing is lacking, so the names can be set first; SetHelpQuery checks
// them later.
bool TQVListEdit::LacksField(const TText& name) const {
    if (!FHelpQuery || name.IsEmpty()) {
        return false;
    }
    // A closed query knows its fields only by their definitions.
    const TDataSet& records = FHelpQuery->Records();
    return !records.FindField(name) &&
           std::ranges::none_of(records.FieldDefs, [&](const TFieldDef& def) { return SameText(def.Name, name); });
}

bool TQVListEdit::LacksParam(const TText& name) const {
    return FHelpQuery && !name.IsEmpty() && !FHelpQuery->HasParam(name);
}

void TQVListEdit::SetHelpQuery(TLookupQuery* query) {
    FHelpQuery = query;
    if (LacksField(FResultFieldName)) {
        FResultFieldName.Clear();
        ShowWarning("[ResultFieldName]设置错误!");
    }
    if (LacksParam(FParamName)) {
        FParamName.Clear();
        ShowWarning("[ParamName]设置错误!");
    }
}

void TQVListEdit::SetResultFieldName(const TText& name) {
    if (LacksField(name)) {
        ShowWarning("该字段不存在!");
    } else {
        FResultFieldName = name;
    }
}

void TQVListEdit::SetParamName(const TText& name) {
    if (LacksParam(name)) {
        ShowWarning("该参数不存在!");
    } else {
        FParamName = name;
    }
}

void TQVListEdit::DoEnter() {
    FChanged = false;
    TButtonEdit::DoEnter();
}

// Insert with Shift or Ctrl is left to the edit, where it pastes or copies. A lookup key is
// consumed even when the lookup does nothing, as in a read-only edit.
bool TQVListEdit::FilterKey(QKeyEvent& event) {
    const bool insert =
        event.key() == Qt::Key_Insert && !event.modifiers().testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier);
    if (!insert && !IsEnterKey(event)) {
        return false;
    }
    RequestLookup();
    return true;
}

void TQVListEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    TButtonEdit::mouseDoubleClickEvent(event);
    ButtonClick();
}

void TQVListEdit::ButtonClick() {
    const TScopedValue fromButton(FFromButton, true);
    RequestLookup();
}

void TQVListEdit::RequestLookup() {
    if (isReadOnly()) {
        return;
    }
    if (OnBtnClick) {
        Fire(OnBtnClick);
    } else {
        RunReportingErrors([this] { DropDown(); });
    }
}

void TQVListEdit::DropDown() {
    // With a parameter set, Enter on a value that was just taken does nothing, while the button
    // still opens the list.
    const bool lookedUpAlready = !FChanged && !FFromButton && !FParamName.IsEmpty() && !text().trimmed().isEmpty();
    if (FHelpQuery && !FResultFieldName.IsEmpty() && !lookedUpAlready) {
        ExecuteLookup(*FHelpQuery);
    }
}

void TQVListEdit::ExecuteLookup(TLookupQuery& query) {
    TDataSet& records = query.Records();
    records.Close();
    if (!FParamName.IsEmpty()) {
        // Typed "ab" is sent as "ab%" with the default mask. The button on untouched text sends
        // the mask alone, so that the present value does not narrow the list.
        const bool listAll = FFromButton && !FChanged;
        query.SetParam(FParamName, listAll ? QryMask : TText(text()) + QryMask);
    }
    Fire(OnBeforQueryOpen, query);
    records.Open();

    if (records.IsEmpty()) {
        QApplication::beep();
        setFocus();
        // Without this, a second Enter on the same text would pass as already looked up and skip
        // the search.
        FChanged = true;
    } else if (records.RecordCount() == 1) {
        TakeRecord(0);
    } else {
        ShowList(records);
    }
}

// Serves queries without a parameter, which the text does not narrow: the list then starts on the
// first record that begins with the text, or on the first of all.
void TQVListEdit::LocateText(TDataSet& records) const {
    const TField& result = records.FieldByName(FResultFieldName);
    for (records.First(); !records.Eof(); records.Next()) {
        if (result.AsString().Wide().startsWith(text(), Qt::CaseInsensitive)) {
            return;
        }
    }
    records.First();
}

void TQVListEdit::ShowList(TDataSet& records) {
    if (FParamName.IsEmpty()) {
        LocateText(records);
    }
    FDropDownForm = new TfrmQvEdList(*this, records, ListOptions);
    FDropDownForm->OnTake = [this](int index) { TakeRecord(index); };
    FDropDownForm->OnClose = [this] { ListClosed(); };
    FDropDownForm->Popup(*this, TPopupAlignment::Left);
}

void TQVListEdit::ListClosed() {
    if (ListOptions.GridResize) {
        ListOptions.GridWidth = FDropDownForm->width();
        ListOptions.GridHeight = FDropDownForm->height();
    }
    // The form calls this from its own hide event, so it must not be deleted before that returns.
    FDropDownForm->deleteLater();
}

void TQVListEdit::TakeRecord(int index) {
    // The reference is weak, and the query may have gone while the list was open.
    if (!FHelpQuery) {
        return;
    }
    TDataSet& records = FHelpQuery->Records();
    records.GotoRecord(index);
    setText(records.FieldByName(FResultFieldName).AsString().Wide());
    FChanged = false;
    Fire(OnAfterGetData, *FHelpQuery);
}

}  // namespace qv
