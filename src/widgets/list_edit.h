// The lookup edit. Its button, a double click, Insert and Enter ask for a value: from OnBtnClick or, without that
// handler, from a help query whose records drop down in a grid. The edit does not own the query.
#pragma once

#include <QPointer>

#include "platform/text.h"
#include "platform/weak_ref.h"
#include "widgets/flat_edit.h"
#include "widgets/lookup_list.h"

namespace qv {

/// What the edit needs of a query: its records, and text parameters that apply when it is next opened.
class TLookupQuery : public TTrackable {
public:
    virtual TDataSet& Records() = 0;
    virtual bool HasParam(const TText& name) const = 0;
    virtual void SetParam(const TText& name, const TText& value) = 0;

protected:
    ~TLookupQuery() = default;
};

/// An OnKeyPress handler that consumes Enter takes the place of the lookup.
class TQVListEdit : public TButtonEdit {
public:
    explicit TQVListEdit(QWidget* parent = nullptr);

    /// 0 when the text is no integer.
    int GetAsInteger() const;
    void SetAsInteger(int value);
    void SetBtnGlyph(const QIcon& glyph);
    void SetBtnWidth(int width) { SetButtonWidth(width); }

    // A name that the query lacks brings a warning: setting the query clears it, setting the name keeps the old one.
    TLookupQuery* HelpQuery() const { return FHelpQuery.Get(); }
    void SetHelpQuery(TLookupQuery* query);
    /// The field whose value becomes the text.
    const TText& ResultFieldName() const { return FResultFieldName; }
    void SetResultFieldName(const TText& name);
    /// The parameter that receives the typed text followed by QryMask.
    const TText& ParamName() const { return FParamName; }
    void SetParamName(const TText& name);

    /// True when the text is empty or was typed since the edit was entered.
    bool CanPulldown() const { return FChanged || text().isEmpty(); }
    bool PullDowned() const { return FDropDownForm && FDropDownForm->IsPoppedUp(); }
    void RequestLookup();

    TText QryMask = "%";
    TLookupListOptions ListOptions;

    TNotifyEvent OnBtnClick;
    std::function<void(TLookupQuery&)> OnBeforQueryOpen;
    /// A value was taken from the query, which stands on its record.
    std::function<void(TLookupQuery&)> OnAfterGetData;

protected:
    void DoEnter() override;
    bool FilterKey(QKeyEvent& event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ButtonClick();
    void DropDown();
    void ExecuteLookup(TLookupQuery& query);
    void LocateText(TDataSet& records) const;
    void ShowList(TDataSet& records);
    void ListClosed();
    void TakeRecord(int index);
    bool LacksField(const TText& name) const;
    bool LacksParam(const TText& name) const;

    TWeakRef<TLookupQuery> FHelpQuery;
    TText FResultFieldName;
    TText FParamName;
    bool FChanged = false;
    bool FFromButton = false;
    QPointer<TfrmQvEdList> FDropDownForm;
};

}  // namespace qv
