// The parts of a template that the engine hands out. A reference does not keep its part alive:
// loading a template or preparing the report replaces every page, row and cell, and calls on the old
// references then fail with E_UNEXPECTED. Indexes count from 0, lengths are pixels and colours
// 0x00BBGGRR. The DISPIDs count from 201 in the order of the members.
#pragma once

#include <cstdint>

#include "qvreport/automation.h"

namespace qv {

/// A cell of the grid, or a free object of a page.
struct IQvReportCell : IDispatch {
    static constexpr GUID kIid = MakeGuid("6F6230E0-99A0-4585-A091-0490A3FCA98B");

    virtual HRESULT Get_FontColor(std::int32_t* value) = 0;
    virtual HRESULT Set_FontColor(std::int32_t value) = 0;
    virtual HRESULT Get_FillColor(std::int32_t* value) = 0;
    virtual HRESULT Set_FillColor(std::int32_t value) = 0;
    virtual HRESULT Get_Value(VARIANT* value) = 0;
    virtual HRESULT Set_Value(VARIANT value) = 0;
    virtual HRESULT Get_ValueText(BSTR* value) = 0;
    virtual HRESULT Set_ValueText(BSTR value) = 0;
    /// The text as designed, with its expressions.
    virtual HRESULT Get_Text(BSTR* value) = 0;
    virtual HRESULT Set_Text(BSTR value) = 0;
    virtual HRESULT Get_FloatValue(float* value) = 0;
    virtual HRESULT Set_FloatValue(float value) = 0;
    /// Reserved: reads 0 and ignores what is written.
    virtual HRESULT Get_IntValue(std::int32_t* value) = 0;
    virtual HRESULT Set_IntValue(std::int32_t value) = 0;
    virtual HRESULT Get_AutoMerge(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_AutoMerge(VARIANT_BOOL value) = 0;
    /// The number of cells below this one that its vertical merge covers.
    virtual HRESULT Get_CoveredCount(std::int32_t* value) = 0;
    virtual HRESULT Calculate() = 0;

    virtual HRESULT Get_FontSize(std::int32_t* value) = 0;
    virtual HRESULT Set_FontSize(std::int32_t value) = 0;
    virtual HRESULT Get_FontName(BSTR* value) = 0;
    virtual HRESULT Set_FontName(BSTR value) = 0;
    virtual HRESULT Get_FontBold(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_FontBold(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_FontItalic(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_FontItalic(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_FontUnderline(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_FontUnderline(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_FontStrikeOut(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_FontStrikeOut(VARIANT_BOOL value) = 0;

    /// `Top`, `Left` and `Width` can be set only on a cell of the grid, whose `Height` is its row's.
    virtual HRESULT Get_Top(std::int32_t* value) = 0;
    virtual HRESULT Set_Top(std::int32_t value) = 0;
    virtual HRESULT Get_Left(std::int32_t* value) = 0;
    virtual HRESULT Set_Left(std::int32_t value) = 0;
    virtual HRESULT Get_Width(std::int32_t* value) = 0;
    virtual HRESULT Set_Width(std::int32_t value) = 0;
    virtual HRESULT Get_Height(std::int32_t* value) = 0;
    virtual HRESULT Set_Height(std::int32_t value) = 0;

    virtual HRESULT Get_Name(BSTR* value) = 0;
    virtual HRESULT Set_Name(BSTR value) = 0;
    virtual HRESULT Get_Tag(BSTR* value) = 0;
    virtual HRESULT Set_Tag(BSTR value) = 0;
    virtual HRESULT Get_CellTag1(BSTR* value) = 0;
    virtual HRESULT Set_CellTag1(BSTR value) = 0;
    virtual HRESULT Get_CellTag2(BSTR* value) = 0;
    virtual HRESULT Set_CellTag2(BSTR value) = 0;
    virtual HRESULT Get_CellTag3(BSTR* value) = 0;
    virtual HRESULT Set_CellTag3(BSTR value) = 0;
};

/// A row of the grid.
struct IQvReportRow : IDispatch {
    static constexpr GUID kIid = MakeGuid("B4FBA785-0ED1-49B1-8EEA-03990448ED41");

    virtual HRESULT Get_CellCount(std::int32_t* value) = 0;
    virtual HRESULT Get_Cell(std::int32_t index, IQvReportCell** value) = 0;
    virtual HRESULT Calculate() = 0;
    virtual HRESULT Get_Index(std::int32_t* value) = 0;
    virtual HRESULT Get_Height(std::int32_t* value) = 0;
    virtual HRESULT Set_Height(std::int32_t value) = 0;
};

/// A sub-page of the template.
struct IQvReportPage : IDispatch {
    static constexpr GUID kIid = MakeGuid("2CF7026D-4B4A-441F-86BA-07856E31371B");

    virtual HRESULT GetRow(std::int32_t index, IQvReportRow** row) = 0;
    /// Succeeds with none when there is no such cell.
    virtual HRESULT GetCell(std::int32_t row, std::int32_t col, IQvReportCell** cell) = 0;
    virtual HRESULT GetRowCount(std::int32_t* count) = 0;
    virtual HRESULT GetIsDialog(VARIANT_BOOL* isDialog) = 0;
    virtual HRESULT GetObjectCount(std::int32_t* count) = 0;
    /// Succeeds with none on a dialog page and for an unknown name.
    virtual HRESULT GetObjectByName(BSTR name, IQvReportCell** object) = 0;
    virtual HRESULT GetObject(std::int32_t index, IQvReportCell** object) = 0;
};

/// The change history of one cell, which the host fills during the event OnGetModifyLog.
struct IQvModifyLog : IDispatch {
    static constexpr GUID kIid = MakeGuid("27D6DF05-6FC9-4614-86E3-B9FC0B5B25E8");

    virtual HRESULT Get_Count(std::int32_t* value) = 0;
    virtual HRESULT Add(std::int32_t row, std::int32_t col, BSTR oldText, BSTR newText, BSTR modifier, DATE time) = 0;
    virtual HRESULT Clear() = 0;
    virtual HRESULT Delete(std::int32_t index) = 0;
    virtual HRESULT Get(std::int32_t index, std::int32_t* row, std::int32_t* col, BSTR* oldText, BSTR* newText,
                        BSTR* modifier, DATE* time) = 0;
};

}  // namespace qv
