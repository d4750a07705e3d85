// TQvEditorForm: the modal editor for the text and the script of a free cell, and for the script of any other object.
// One form can be run many times; it remembers how its two parts were laid out.
#pragma once

#include "model/grid/obj_editor_form.h"
#include "platform/text.h"

class QPlainTextEdit;
class QSplitter;

namespace qv {

class TQvDesigner;
class TSyntaxMemo;

class TQvEditorForm : public TQvObjEditorForm {
public:
    explicit TQvEditorForm(QWidget* parent = nullptr);

    /// Tells the current designer before it changes the object.
    bool Execute(TQvView& view) override;
    /// Into the memo that had the focus last. What then is the whole text of a cell becomes a formula.
    void InsertText(const TText& text);

protected:
    bool Commit() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddToolBar();
    void Load(const TQvView& view);
    void ApplyFonts(const TQvView& view);
    void ArrangeParts();
    void Store(TQvView& view) const;
    void InsertAnswerOf(TText (TQvDesigner::*ask)());
    void ToggleScript();
    bool HandleMemoKey(const QObject* memo, const QKeyEvent& event);

    QPlainTextEdit* FTextMemo;
    TSyntaxMemo* FScriptMemo;
    QPlainTextEdit* FActiveMemo;
    QSplitter* FSplitter;
    QToolButton* FScriptButton = nullptr;
    bool FTextMode = false;
    bool FScriptShown = true;  // in text mode
};

}  // namespace qv
