// The two controls, and the library's entry points through which a host creates them. A control's
// window is reached through IOleWindow, its events through IConnectionPointContainer. A failing
// member leaves its message in the error information.
#pragma once

#include <cstdint>

#include "qvreport/automation.h"

namespace qv {

struct IQvNetStream;
struct IQvRptEngine;

inline constexpr GUID LIBID_QvWebClient = MakeGuid("CAB717DC-437A-4FED-8B04-CC6A040AC354");
inline constexpr GUID CLSID_QvWebClientView = MakeGuid("62E6B2C0-43AF-4FEA-A0E5-0B496DA5A681");
inline constexpr GUID CLSID_QvReportDesigner = MakeGuid("EE7DBE63-4F86-4F2C-97BF-1376726F356C");

/// The IClassFactory of one of the two classes.
QV_API HRESULT DllGetClassObject(const GUID& classId, const GUID& iid, void** object) noexcept;
/// S_OK when no object of the library is alive and no factory is locked, else S_FALSE.
QV_API HRESULT DllCanUnloadNow() noexcept;
/// Enters the classes and the type library in the user's class registry.
QV_API HRESULT DllRegisterServer() noexcept;
QV_API HRESULT DllUnregisterServer() noexcept;

enum TxActiveFormBorderStyle : std::int32_t { afbNone, afbSingle, afbSunken, afbRaised };
enum TxPrintScale : std::int32_t { poNone, poProportional, poPrintToFit };

/// The slots that the interfaces of both controls begin with; not an interface of its own.
struct IQvFormProperties : IDispatch {
    virtual HRESULT Get_Visible(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_Visible(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_AutoScroll(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_AutoScroll(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_AutoSize(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_AutoSize(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_AxBorderStyle(TxActiveFormBorderStyle* value) = 0;
    virtual HRESULT Set_AxBorderStyle(TxActiveFormBorderStyle value) = 0;
    virtual HRESULT Get_Caption(BSTR* value) = 0;
    virtual HRESULT Set_Caption(BSTR value) = 0;
    virtual HRESULT Get_Color(OLE_COLOR* value) = 0;
    virtual HRESULT Set_Color(OLE_COLOR value) = 0;
    virtual HRESULT Get_Font(IFontDisp** value) = 0;
    virtual HRESULT Set_Font(IFontDisp* value) = 0;
    virtual HRESULT SetRef_Font(IFontDisp* value) = 0;
    virtual HRESULT Get_KeyPreview(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_KeyPreview(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_PixelsPerInch(std::int32_t* value) = 0;
    virtual HRESULT Set_PixelsPerInch(std::int32_t value) = 0;
    virtual HRESULT Get_PrintScale(TxPrintScale* value) = 0;
    virtual HRESULT Set_PrintScale(TxPrintScale value) = 0;
    virtual HRESULT Get_Scaled(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_Scaled(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_Active(VARIANT_BOOL* value) = 0;
    virtual HRESULT Get_DropTarget(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_DropTarget(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_HelpFile(BSTR* value) = 0;
    virtual HRESULT Set_HelpFile(BSTR value) = 0;
    virtual HRESULT Get_ScreenSnap(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ScreenSnap(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_SnapBuffer(std::int32_t* value) = 0;
    virtual HRESULT Set_SnapBuffer(std::int32_t value) = 0;
};

/// The events of both controls; not an interface of its own.
struct IQvFormEvents : IDispatch {
    enum Event : DISPID {
        OnActivate = 201,
        OnClick = 202,
        OnCreate = 203,
        OnDblClick = 204,
        OnDestroy = 205,
        OnDeactivate = 206,
        OnKeyPress = 207,  ///< var Key (16-bit, the character in its low byte)
        OnPaint = 208,
    };
};

/// The viewer: a tool bar, a paged preview and a status bar.
struct IQvWebClientView : IQvFormProperties {
    static constexpr GUID kIid = MakeGuid("4B3333D2-DD4C-4BD9-8517-7C4E93E9DA98");

    virtual HRESULT Get_DoubleBuffered(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_DoubleBuffered(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_AlignDisabled(VARIANT_BOOL* value) = 0;
    virtual HRESULT Get_VisibleDockClientCount(std::int32_t* value) = 0;
    virtual HRESULT Get_Enabled(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_Enabled(VARIANT_BOOL value) = 0;

    virtual HRESULT Get_RepFileName(BSTR* value) = 0;
    virtual HRESULT Set_RepFileName(BSTR value) = 0;
    /// Opens a prepared document.
    virtual HRESULT OpenRepFromFile(BSTR fileName, VARIANT_BOOL ifCompressed) = 0;
    virtual HRESULT OpenRepFromURL(BSTR url, VARIANT_BOOL ifCompressed) = 0;
    virtual HRESULT Get_URL(BSTR* value) = 0;
    virtual HRESULT Set_URL(BSTR value) = 0;
    /// Returns at once; the designer opens a moment later.
    virtual HRESULT ShowDesigner() = 0;
    virtual HRESULT Get_ReportEngine(IQvRptEngine** value) = 0;
    virtual HRESULT Get_ToolBarVisible(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ToolBarVisible(VARIANT_BOOL value) = 0;
    virtual HRESULT ShowOpenDlg() = 0;
    virtual HRESULT ShowSaveDlg() = 0;
    virtual HRESULT ShowPageSetDlg() = 0;
    virtual HRESULT EditCurPage() = 0;
    virtual HRESULT ShowExportToExcelDlg() = 0;
    virtual HRESULT ShowPrintDlg() = 0;
    virtual HRESULT PrintReport() = 0;
    virtual HRESULT PrintCurPage() = 0;
    virtual HRESULT StopPrepare() = 0;
    virtual HRESULT SetToPageSize() = 0;
    virtual HRESULT ZoomIn() = 0;
    virtual HRESULT ZoomOut() = 0;
    /// Pages count from 1.
    virtual HRESULT GotoPage(std::int32_t pageIndex) = 0;
    virtual HRESULT GotoNextPage() = 0;
    virtual HRESULT GotoPriorPage() = 0;
    virtual HRESULT GotoFirstPage() = 0;
    virtual HRESULT GotoLastPage() = 0;
    virtual HRESULT GetPagesCount(std::int32_t* result) = 0;
    /// -1 before a page is shown.
    virtual HRESULT GetCurPageIndex(std::int32_t* result) = 0;
    /// The margins are in millimetres.
    virtual HRESULT Get_LeftMargin(std::int32_t* value) = 0;
    virtual HRESULT Set_LeftMargin(std::int32_t value) = 0;
    virtual HRESULT Get_TopMargin(std::int32_t* value) = 0;
    virtual HRESULT Set_TopMargin(std::int32_t value) = 0;
    virtual HRESULT Get_RightMargin(std::int32_t* value) = 0;
    virtual HRESULT Set_RightMargin(std::int32_t value) = 0;
    virtual HRESULT Get_BottomMargin(std::int32_t* value) = 0;
    virtual HRESULT Set_BottomMargin(std::int32_t value) = 0;
    /// The zoom in percent.
    virtual HRESULT Get_ScaleRate(std::int32_t* value) = 0;
    virtual HRESULT Set_ScaleRate(std::int32_t value) = 0;
    /// `result` is an error code as the engine's members give it, here and in the next two.
    virtual HRESULT OpenRepFromStream(IQvNetStream* stream, VARIANT_BOOL ifCompressed, std::int32_t* result) = 0;
    /// Loads a template into the engine, through which the host then prepares and previews it.
    virtual HRESULT LoadQptFromURL(BSTR url, std::int32_t* result) = 0;
    virtual HRESULT LoadQptFromFile(BSTR fileName, std::int32_t* result) = 0;
};

struct IQvWebClientViewEvents : IQvFormEvents {
    static constexpr GUID kIid = MakeGuid("4921FFA7-E66D-45FF-AC1B-3D540B57AA6B");
};

/// The designer, working on the report of its engine.
struct IQvReportDesigner : IQvFormProperties {
    static constexpr GUID kIid = MakeGuid("1AD5EC10-548F-48E1-A106-3AE85744D898");

    virtual HRESULT Get_AlignDisabled(VARIANT_BOOL* value) = 0;
    virtual HRESULT Get_VisibleDockClientCount(std::int32_t* value) = 0;
    virtual HRESULT Get_Enabled(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_Enabled(VARIANT_BOOL value) = 0;

    /// Puts the designer into the control, which is blank until then.
    virtual HRESULT ShowReport() = 0;
    virtual HRESULT NewReport(std::int32_t rowCount, std::int32_t colCount) = 0;
    virtual HRESULT LoadReportFromFile(BSTR fileName) = 0;
    virtual HRESULT SaveReportToFile(BSTR fileName) = 0;
    virtual HRESULT SetMainMenuVisible(VARIANT_BOOL visible) = 0;
    /// `result` is 0, or -1 after a failure.
    virtual HRESULT LoadReportFromURL(BSTR url, std::int32_t* result) = 0;
    /// Saves the template to where it came from. `result` is false when it was not stored, as after a failed post or a
    /// cancelled file dialog; a read-only template is kept as it is, with `result` true.
    virtual HRESULT SaveReport(VARIANT_BOOL* result) = 0;
    virtual HRESULT SetPostUrl(BSTR postUrl) = 0;
    virtual HRESULT Get_ReportEngine(IQvRptEngine** value) = 0;
};

struct IQvReportDesignerEvents : IQvFormEvents {
    static constexpr GUID kIid = MakeGuid("4A0A933E-90A0-44D6-8B12-8C440D37879E");
};

}  // namespace qv
