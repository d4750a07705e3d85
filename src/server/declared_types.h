// Types that exist only to be described: the type library declares the class QvDesignerView, which no factory makes,
// and some enumerations that nothing else uses. The library's table has their constants.
#pragma once

#include <cstdint>

#include "qvreport/automation.h"

namespace qv {

// A forward declaration is enough, because Get_ReportEngine uses this type through a pointer
// alone.
struct IQvRptEngine;

// COM matches classes and interfaces by GUID and not by name, so this value and the kIid of the
// two interfaces below must stay distinct and unchanged.
inline constexpr GUID CLSID_QvDesignerView = MakeGuid("808171F3-63C5-4B2C-AD99-7E7A24A10948");

// The fixed underlying type makes these enumerations complete without their enumerators, so the
// interface below can take them by value and through pointers. It also settles their size at 32
// bits, which those signatures depend on.
enum TxMouseButton : std::int32_t;
enum TxCellSide : std::int32_t;
enum TxAlignment : std::int32_t;
enum TxBevelCut : std::int32_t;
enum TxBevelKind : std::int32_t;
enum TxBorderStyle : std::int32_t;
enum TxDragMode : std::int32_t;

// Follows the COM pattern: the return value carries success or failure, and an answer goes out
// through the last pointer parameter. The order of declaration is the order of the slots in the
// virtual table, after those of IDispatch, so a method that is inserted or moved shifts the later
// ones for a caller bound by position.
struct IQvDesignerView : IDispatch {
    static constexpr GUID kIid = MakeGuid("AE56FE62-1D51-43A0-BF63-9D3511A5ED7E");

    virtual HRESULT ShowReport() = 0;
    // Rows come before columns here, while TQvReport::NewTable takes columns first. Both are plain
    // integers, so a mix-up compiles without a word.
    virtual HRESULT NewReport(std::int32_t rowCount, std::int32_t colCount) = 0;
    virtual HRESULT LoadReportFromFile(BSTR fileName) = 0;
    virtual HRESULT SaveReportToFile(BSTR fileName) = 0;
    // VARIANT_BOOL is a 16-bit integer whose true value is -1, so neither bool nor a 32-bit
    // integer can replace it in these signatures.
    virtual HRESULT Get_ReadOnly(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ReadOnly(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_ReportShow(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ReportShow(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_VScrollBarVisible(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_VScrollBarVisible(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_HScrollBarVisible(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_HScrollBarVisible(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_AutoScroll(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_AutoScroll(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_AutoSize(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_AutoSize(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_BevelInner(TxBevelCut* value) = 0;
    virtual HRESULT Set_BevelInner(TxBevelCut value) = 0;
    virtual HRESULT Get_BevelOuter(TxBevelCut* value) = 0;
    virtual HRESULT Set_BevelOuter(TxBevelCut value) = 0;
    virtual HRESULT Get_BevelKind(TxBevelKind* value) = 0;
    virtual HRESULT Set_BevelKind(TxBevelKind value) = 0;
    virtual HRESULT Get_BorderStyle(TxBorderStyle* value) = 0;
    virtual HRESULT Set_BorderStyle(TxBorderStyle value) = 0;
    virtual HRESULT Get_DockSite(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_DockSite(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_DragCursor(std::int16_t* value) = 0;
    virtual HRESULT Set_DragCursor(std::int16_t value) = 0;
    virtual HRESULT Get_DragMode(TxDragMode* value) = 0;
    virtual HRESULT Set_DragMode(TxDragMode value) = 0;
    virtual HRESULT Get_Enabled(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_Enabled(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_Color(OLE_COLOR* value) = 0;
    virtual HRESULT Set_Color(OLE_COLOR value) = 0;
    virtual HRESULT Get_Ctl3D(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_Ctl3D(VARIANT_BOOL value) = 0;
    // Font has three accessors because Automation tells assignment by value (Set_) from assignment
    // by reference (SetRef_). The getter hands out an interface pointer, and by COM's rules the
    // caller releases it.
    virtual HRESULT Get_Font(IFontDisp** value) = 0;
    virtual HRESULT Set_Font(IFontDisp* value) = 0;
    virtual HRESULT SetRef_Font(IFontDisp* value) = 0;
    virtual HRESULT Get_ParentBackground(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ParentBackground(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_ParentColor(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ParentColor(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_ParentCtl3D(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ParentCtl3D(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_Visible(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_Visible(VARIANT_BOOL value) = 0;
    virtual HRESULT DisableAutoRange() = 0;
    virtual HRESULT EnableAutoRange() = 0;
    virtual HRESULT Get_DoubleBuffered(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_DoubleBuffered(VARIANT_BOOL value) = 0;
    // Has no setter, like VisibleDockClientCount and ReportEngine, so a host can read these
    // properties but not assign them.
    virtual HRESULT Get_AlignDisabled(VARIANT_BOOL* value) = 0;
    virtual HRESULT Get_VisibleDockClientCount(std::int32_t* value) = 0;
    virtual HRESULT DrawTextBiDiModeFlagsReadingOnly(std::int32_t* result) = 0;
    virtual HRESULT InitiateAction() = 0;
    virtual HRESULT IsRightToLeft(VARIANT_BOOL* result) = 0;
    virtual HRESULT UseRightToLeftReading(VARIANT_BOOL* result) = 0;
    virtual HRESULT UseRightToLeftScrollBar(VARIANT_BOOL* result) = 0;
    virtual HRESULT SetSubComponent(VARIANT_BOOL isSubComponent) = 0;
    virtual HRESULT Get_ReportEngine(IQvRptEngine** value) = 0;
    virtual HRESULT SetMainMenuVisible(VARIANT_BOOL visible) = 0;
    // Answers with a 32-bit number, whereas the two saves that follow answer with a VARIANT_BOOL.
    virtual HRESULT LoadReportFromURL(BSTR url, std::int32_t* result) = 0;
    virtual HRESULT SaveReportToUrl(BSTR url, VARIANT_BOOL* result) = 0;
    virtual HRESULT SaveReport(VARIANT_BOOL* result) = 0;
    virtual HRESULT SetPostUrl(BSTR postUrl) = 0;
};

// Adds no methods to IDispatch: a sink for such events receives them through Invoke, by member id,
// so the type has nothing to supply but its identifier.
struct IQvDesignerViewEvents : IDispatch {
    static constexpr GUID kIid = MakeGuid("1F8DF91E-5387-4EE3-8C6B-3AB4FE3212B5");
};

}  // namespace qv
