/*
 * Gives hosts access to the rows, cells and objects of one report page. The page facade hands out
 * row facades and cell facades, and passes its own Life() on to them. The work runs inside Give or
 * Do of the facade base, which supply the row or page.
 */
#include "engine/automation/engine_core.h"
#include "engine/automation/facades.h"
#include "model/report.h"
#include "model/script_binding.h"

namespace qv {
namespace {

class TRowFacade final : public TFacade<IQvReportRow, TQvReportLine> {
public:
    using TFacade::TFacade;

    HRESULT Get_CellCount(std::int32_t* value) override { return Give(value, &TQvReportLine::CellCount); }
    HRESULT Get_Cell(std::int32_t index, IQvReportCell** value) override {
        return Give(value,
                    [&](TQvReportLine& row) { return MakeCellFacade(Life(), CheckedAt(row.Cells, index).get()); });
    }
    HRESULT Calculate() override {
        return Do([](TQvReportLine& row) {
            // Declared before BindParser so that its scope encloses both the binding and the
            // calculation, and ends with the action.
            const TParserBindingGuard binding;
            // A row without a report is still calculated, only without binding the parser first.
            if (row.Report) {
                row.Report->TopReport().BindParser();
            }
            row.Calc();
        });
    }
    HRESULT Get_Index(std::int32_t* value) override { return Give(value, &TQvReportLine::Index); }
    HRESULT Get_Height(std::int32_t* value) override { return Give(value, &TQvReportLine::GetHeight); }
    HRESULT Set_Height(std::int32_t value) override {
        return Do([&](TQvReportLine& row) {
            // Pages made from the template meanwhile would undo the change.
            if (const auto core = Core()) {
                core->ReportToChange();
            }
            row.SetHeight(value);
        });
    }
};

// Looks through this page's own objects only. With several objects of one name the first in page
// order wins; no match gives null.
TQvView* FindOwnObject(const TQvReport& page, const TText& name) {
    for (const auto& object : page.Objects) {
        if (SameText(object->GetViewName(), name)) {
            return object.get();
        }
    }
    return nullptr;
}

class TPageFacade final : public TFacade<IQvReportPage, TQvReport> {
public:
    using TFacade::TFacade;

    HRESULT GetIsDialog(VARIANT_BOOL* isDialog) override { return Give(isDialog, &TQvReport::IsDialog); }
    HRESULT GetRowCount(std::int32_t* count) override { return Give(count, &TQvReport::RowCount); }
    HRESULT GetRow(std::int32_t index, IQvReportRow** row) override {
        return Give(row, [&](TQvReport& page) { return MakeFacade(Life(), *CheckedAt(page.Rows, index)); });
    }
    HRESULT GetCell(std::int32_t row, std::int32_t col, IQvReportCell** cell) override {
        return Give(cell, [&](TQvReport& page) { return MakeCellFacade(Life(), page.GetCell(row, col)); });
    }
    HRESULT GetObjectCount(std::int32_t* count) override { return Give(count, &TQvReport::ObjectCount); }
    HRESULT GetObjectByName(BSTR name, IQvReportCell** object) override {
        return Give(object, [&](TQvReport& page) { return ObjectFacade(page, FindOwnObject(page, TextOf(name))); });
    }
    HRESULT GetObject(std::int32_t index, IQvReportCell** object) override {
        // The index is checked before ObjectFacade asks whether the page is a dialog, so this
        // check applies to dialogs too.
        return Give(object, [&](TQvReport& page) { return ObjectFacade(page, CheckedAt(page.Objects, index).get()); });
    }

private:
    // A dialog page answers no object, even where the name or index has found one. Both lookups
    // come through here so that they keep to this rule alike.
    TRef<IQvReportCell> ObjectFacade(const TQvReport& page, TQvView* object) const {
        return page.IsDialog() ? nullptr : MakeCellFacade(Life(), object);
    }
};

}  // namespace

TRef<IQvReportRow> MakeFacade(const TEngineLife& life, TQvReportLine& row) {
    return MakeObject<TRowFacade>(life, row);
}

TRef<IQvReportPage> MakeFacade(const TEngineLife& life, TQvReport& page) {
    return MakeObject<TPageFacade>(life, page);
}

}  // namespace qv
