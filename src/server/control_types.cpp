/*
 * Describes the controls to COM: three classes with their dual and event interfaces, and the
 * enumerations that go with them. Small functions each build one type description from a table of
 * member pointers, dispatch ids and names, and ControlTypeLibrary gathers them into a single
 * library on its first call. TControlObject hands that library to its base class and looks up its
 * class information there. Clients bind to the ids and names, so those in use must stay as they
 * are.
 */
#include "server/control_types.h"

#include "engine/automation/engine_types.h"
#include "platform/automation/member_table.h"
#include "qvreport/controls.h"
#include "qvreport/engine.h"
#include "server/declared_types.h"

namespace qv {

// clang-format off
template <> constexpr GUID kIdOf<TxActiveFormBorderStyle> = MakeGuid("63A81249-C04B-4BFB-9E5A-FA7FEAC69D68");
// Each enumeration in the library below has its own id here. The specializations stand ahead of
// the functions because C++ wants them declared before the first use that would instantiate the
// template. A new enumeration needs a line here and one in the library.
template <> constexpr GUID kIdOf<TxPrintScale> = MakeGuid("FC252709-B08F-474F-9FEE-C20F6ABEC676");
template <> constexpr GUID kIdOf<TxMouseButton> = MakeGuid("4BEC436E-CAAC-4E4B-9490-F0F3B03DFE32");
template <> constexpr GUID kIdOf<TxCellSide> = MakeGuid("41653974-16DE-44A8-85CB-E00FD9F7F1A4");
template <> constexpr GUID kIdOf<TxAlignment> = MakeGuid("7D6AF74D-D48F-443B-AA88-F6249D348C05");
template <> constexpr GUID kIdOf<TxBevelCut> = MakeGuid("0B66D97C-8CE0-4882-B573-3C81DFE5570F");
// A separate type from TxActiveFormBorderStyle, with two names where that one has four, and so
// with an id of its own.
template <> constexpr GUID kIdOf<TxBorderStyle> = MakeGuid("15D20A6C-2FC9-44AC-AAA5-1B3C4499B044");
template <> constexpr GUID kIdOf<TxDragMode> = MakeGuid("96377016-1882-4B1C-8C41-A67847E997A4");
template <> constexpr GUID kIdOf<TxBevelKind> = MakeGuid("28146A8E-001F-4B05-BDC6-6949CDBB769E");

namespace {

// The part that the viewer and the report designer share, put at the head of both their tables. It
// takes the ids 201 to 213, so their own members start at 214. A member added here must get an id
// that is free in both: 214, for example, is DoubleBuffered in one and ReportEngine in the other.
TMembers FormProperties() {
    using I = IQvFormProperties;
    // The negative ids lie in the range that OLE keeps for standard properties, by which a
    // container can recognise a caption, colour or font whatever its name. Font appears twice
    // under -512 because reading, setting and setting by reference are three accessors of one
    // property and must share its id.
    return Joined({
        Property<&I::Get_Visible, &I::Set_Visible>(201, "Visible"),
        Property<&I::Get_AutoScroll, &I::Set_AutoScroll>(202, "AutoScroll"),
        Property<&I::Get_AutoSize, &I::Set_AutoSize>(203, "AutoSize"),
        Property<&I::Get_AxBorderStyle, &I::Set_AxBorderStyle>(204, "AxBorderStyle"),
        Property<&I::Get_Caption, &I::Set_Caption>(-518, "Caption"),
        Property<&I::Get_Color, &I::Set_Color>(-501, "Color"),
        Property<&I::Get_Font, &I::Set_Font>(-512, "Font"),
        ReferenceSetter<&I::SetRef_Font>(-512, "Font"),
        Property<&I::Get_KeyPreview, &I::Set_KeyPreview>(205, "KeyPreview"),
        Property<&I::Get_PixelsPerInch, &I::Set_PixelsPerInch>(206, "PixelsPerInch"),
        Property<&I::Get_PrintScale, &I::Set_PrintScale>(207, "PrintScale"),
        Property<&I::Get_Scaled, &I::Set_Scaled>(208, "Scaled"),
        Getter<&I::Get_Active>(209, "Active"),
        Property<&I::Get_DropTarget, &I::Set_DropTarget>(210, "DropTarget"),
        Property<&I::Get_HelpFile, &I::Set_HelpFile>(211, "HelpFile"),
        Property<&I::Get_ScreenSnap, &I::Set_ScreenSnap>(212, "ScreenSnap"),
        Property<&I::Get_SnapBuffer, &I::Set_SnapBuffer>(213, "SnapBuffer"),
    });
}

// Serves both form event interfaces, which differ in name and type but not in their events. `name`
// is the name under which the library lists the interface.
template <class I>
TTypeDescription FormEventsType(const char* name) {
    // The ids are the constants of the interface and not numbers written here, because
    // TControlForm fires by the same constants; a sink would otherwise be called under an id that
    // the library does not describe. OnKeyPress passes its key by pointer: the sink writes its
    // answer there, and FilterKey reads it back.
    return DispatchInterface<I>(name, ControlTypeLibrary, {
        Event(I::OnActivate, "OnActivate"),
        Event(I::OnClick, "OnClick"),
        Event(I::OnCreate, "OnCreate"),
        Event(I::OnDblClick, "OnDblClick"),
        Event(I::OnDestroy, "OnDestroy"),
        Event(I::OnDeactivate, "OnDeactivate"),
        Event<std::int16_t*>(I::OnKeyPress, "OnKeyPress", "Key"),
        Event(I::OnPaint, "OnPaint"),
    });
}

// The viewer's own ids run from 214 to 251 after the shared ones, with 249 unused. The order of
// the lines is not that of the ids: ShowDesigner, 222, stands before ReportEngine, 221. Look
// through the whole table before choosing an id for a new member.
TTypeDescription ViewerType() {
    using I = IQvWebClientView;
    // ControlTypeLibrary is passed as a function and not called, since the library is still being
    // built when this runs. The last text of a method names its arguments in order, split by
    // commas, with the out argument, Result, at the end. OpenRepFromStream thus has three names
    // for three arguments.
    return DualInterface<I>("IQvWebClientView", ControlTypeLibrary, {
        FormProperties(),
        Property<&I::Get_DoubleBuffered, &I::Set_DoubleBuffered>(214, "DoubleBuffered"),
        Getter<&I::Get_AlignDisabled>(215, "AlignDisabled"),
        Getter<&I::Get_VisibleDockClientCount>(216, "VisibleDockClientCount"),
        Property<&I::Get_Enabled, &I::Set_Enabled>(-514, "Enabled"),
        Property<&I::Get_RepFileName, &I::Set_RepFileName>(217, "RepFileName"),
        Method<&I::OpenRepFromFile>(218, "OpenRepFromFile", "AFileName, AIfCompressed"),
        Method<&I::OpenRepFromURL>(219, "OpenRepFromURL", "AURL, AIfCompressed"),
        Property<&I::Get_URL, &I::Set_URL>(220, "URL"),
        Method<&I::ShowDesigner>(222, "ShowDesigner"),
        Getter<&I::Get_ReportEngine>(221, "ReportEngine"),
        Property<&I::Get_ToolBarVisible, &I::Set_ToolBarVisible>(223, "ToolBarVisible"),
        Method<&I::ShowOpenDlg>(224, "ShowOpenDlg"),
        Method<&I::ShowSaveDlg>(225, "ShowSaveDlg"),
        Method<&I::ShowPageSetDlg>(226, "ShowPageSetDlg"),
        Method<&I::EditCurPage>(227, "EditCurPage"),
        Method<&I::ShowExportToExcelDlg>(228, "ShowExportToExcelDlg"),
        Method<&I::ShowPrintDlg>(229, "ShowPrintDlg"),
        Method<&I::PrintReport>(230, "PrintReport"),
        Method<&I::PrintCurPage>(231, "PrintCurPage"),
        Method<&I::StopPrepare>(232, "StopPrepare"),
        Method<&I::SetToPageSize>(233, "SetToPageSize"),
        Method<&I::ZoomIn>(234, "ZoomIn"),
        Method<&I::ZoomOut>(235, "ZoomOut"),
        Method<&I::GotoPage>(236, "GotoPage", "PageIndex"),
        Method<&I::GotoNextPage>(237, "GotoNextPage"),
        Method<&I::GotoPriorPage>(238, "GotoPriorPage"),
        Method<&I::GotoFirstPage>(239, "GotoFirstPage"),
        Method<&I::GotoLastPage>(240, "GotoLastPage"),
        Method<&I::GetPagesCount>(241, "GetPagesCount", "Result"),
        Method<&I::GetCurPageIndex>(242, "GetCurPageIndex", "Result"),
        Property<&I::Get_LeftMargin, &I::Set_LeftMargin>(243, "LeftMargin"),
        Property<&I::Get_TopMargin, &I::Set_TopMargin>(244, "TopMargin"),
        Property<&I::Get_RightMargin, &I::Set_RightMargin>(245, "RightMargin"),
        Property<&I::Get_BottomMargin, &I::Set_BottomMargin>(246, "BottomMargin"),
        Property<&I::Get_ScaleRate, &I::Set_ScaleRate>(247, "ScaleRate"),
        Method<&I::OpenRepFromStream>(248, "OpenRepFromStream", "aStream, IfCompressed, Result"),
        Method<&I::LoadQptFromURL>(250, "LoadQptFromURL", "URL, Result"),
        Method<&I::LoadQptFromFile>(251, "LoadQptFromFile", "FileName, Result"),
    });
}

// Together with the shared properties the ids fill 201 to 224 without a gap, so the next free one
// is 225.
TTypeDescription DesignerType() {
    using I = IQvReportDesigner;
    // Ids have a meaning only within one interface. 217 is ShowReport here but RepFileName in the
    // viewer, and ReportEngine is 214 here but 221 there, so a late-bound client must ask each
    // control for its ids and cannot carry them over.
    return DualInterface<I>("IQvReportDesigner", ControlTypeLibrary, {
        FormProperties(),
        Getter<&I::Get_AlignDisabled>(215, "AlignDisabled"),
        Getter<&I::Get_VisibleDockClientCount>(216, "VisibleDockClientCount"),
        Property<&I::Get_Enabled, &I::Set_Enabled>(-514, "Enabled"),
        Method<&I::ShowReport>(217, "ShowReport"),
        Method<&I::NewReport>(218, "NewReport", "ARowCount, AColCount"),
        Method<&I::LoadReportFromFile>(219, "LoadReportFromFile", "AFileName"),
        Method<&I::SaveReportToFile>(220, "SaveReportToFile", "AFileName"),
        Method<&I::SetMainMenuVisible>(221, "SetMainMenuVisible", "AVisible"),
        Method<&I::LoadReportFromURL>(222, "LoadReportFromURL", "URL, Result"),
        Method<&I::SaveReport>(223, "SaveReport", "Result"),
        Method<&I::SetPostUrl>(224, "SetPostUrl", "PostUrl"),
        Getter<&I::Get_ReportEngine>(214, "ReportEngine"),
    });
}

// Does not use FormProperties: this interface numbers its members from 201 on its own, so
// AutoScroll is 209 here and 202 in the other two. A change to the shared properties therefore
// does not reach it and has to be made here as well where it is wanted.
TTypeDescription DesignerViewType() {
    using I = IQvDesignerView;
    // Enabled, Color and Font keep the standard negative ids that they have in the other controls.
    // The rest fill 201 to 239 without a gap.
    return DualInterface<I>("IQvDesignerView", ControlTypeLibrary, {
        Method<&I::ShowReport>(201, "ShowReport"),
        Method<&I::NewReport>(202, "NewReport", "ARowCount, AColCount"),
        Method<&I::LoadReportFromFile>(203, "LoadReportFromFile", "AFileName"),
        Method<&I::SaveReportToFile>(204, "SaveReportToFile", "AFileName"),
        Property<&I::Get_ReadOnly, &I::Set_ReadOnly>(205, "ReadOnly"),
        Property<&I::Get_ReportShow, &I::Set_ReportShow>(206, "ReportShow"),
        Property<&I::Get_VScrollBarVisible, &I::Set_VScrollBarVisible>(207, "VScrollBarVisible"),
        Property<&I::Get_HScrollBarVisible, &I::Set_HScrollBarVisible>(208, "HScrollBarVisible"),
        Property<&I::Get_AutoScroll, &I::Set_AutoScroll>(209, "AutoScroll"),
        Property<&I::Get_AutoSize, &I::Set_AutoSize>(210, "AutoSize"),
        Property<&I::Get_BevelInner, &I::Set_BevelInner>(211, "BevelInner"),
        Property<&I::Get_BevelOuter, &I::Set_BevelOuter>(212, "BevelOuter"),
        Property<&I::Get_BevelKind, &I::Set_BevelKind>(213, "BevelKind"),
        Property<&I::Get_BorderStyle, &I::Set_BorderStyle>(214, "BorderStyle"),
        Property<&I::Get_DockSite, &I::Set_DockSite>(215, "DockSite"),
        Property<&I::Get_DragCursor, &I::Set_DragCursor>(216, "DragCursor"),
        Property<&I::Get_DragMode, &I::Set_DragMode>(217, "DragMode"),
        Property<&I::Get_Enabled, &I::Set_Enabled>(-514, "Enabled"),
        Property<&I::Get_Color, &I::Set_Color>(-501, "Color"),
        Property<&I::Get_Ctl3D, &I::Set_Ctl3D>(218, "Ctl3D"),
        Property<&I::Get_Font, &I::Set_Font>(-512, "Font"),
        ReferenceSetter<&I::SetRef_Font>(-512, "Font"),
        Property<&I::Get_ParentBackground, &I::Set_ParentBackground>(219, "ParentBackground"),
        Property<&I::Get_ParentColor, &I::Set_ParentColor>(220, "ParentColor"),
        Property<&I::Get_ParentCtl3D, &I::Set_ParentCtl3D>(221, "ParentCtl3D"),
        Property<&I::Get_Visible, &I::Set_Visible>(222, "Visible"),
        Method<&I::DisableAutoRange>(223, "DisableAutoRange"),
        Method<&I::EnableAutoRange>(224, "EnableAutoRange"),
        Property<&I::Get_DoubleBuffered, &I::Set_DoubleBuffered>(225, "DoubleBuffered"),
        Getter<&I::Get_AlignDisabled>(226, "AlignDisabled"),
        Getter<&I::Get_VisibleDockClientCount>(227, "VisibleDockClientCount"),
        Method<&I::DrawTextBiDiModeFlagsReadingOnly>(228, "DrawTextBiDiModeFlagsReadingOnly", "Result"),
        Method<&I::InitiateAction>(229, "InitiateAction"),
        Method<&I::IsRightToLeft>(230, "IsRightToLeft", "Result"),
        Method<&I::UseRightToLeftReading>(231, "UseRightToLeftReading", "Result"),
        Method<&I::UseRightToLeftScrollBar>(232, "UseRightToLeftScrollBar", "Result"),
        Method<&I::SetSubComponent>(233, "SetSubComponent", "IsSubComponent"),
        Getter<&I::Get_ReportEngine>(234, "ReportEngine"),
        Method<&I::SetMainMenuVisible>(235, "SetMainMenuVisible", "AVisible"),
        Method<&I::LoadReportFromURL>(236, "LoadReportFromURL", "URL, Result"),
        Method<&I::SaveReportToUrl>(237, "SaveReportToUrl", "URL, Result"),
        Method<&I::SaveReport>(238, "SaveReport", "Result"),
        Method<&I::SetPostUrl>(239, "SetPostUrl", "PostUrl"),
    });
}

// The events of the designer view, which has a set of its own instead of the form events: there is
// no OnKeyPress or OnPaint, but there are events for resizing.
TTypeDescription DesignerViewEventsType() {
    using TLength = std::int32_t*;
    // The arguments are pointers so that a sink can change the proposed sizes, or refuse through
    // Resize, by writing to them. Whoever fires these must pass variables that live until the call
    // returns. The ids are written out here, so code that fires them has to use the same numbers:
    // OnClick is 202.
    return DispatchInterface<IQvDesignerViewEvents>("IQvDesignerViewEvents", ControlTypeLibrary, {
        Event<TLength, TLength, VARIANT_BOOL*>(201, "OnCanResize", "NewWidth, NewHeight, Resize"),
        Event(202, "OnClick"),
        Event<TLength, TLength, TLength, TLength>(203, "OnConstrainedResize",
                                                  "MinWidth, MinHeight, MaxWidth, MaxHeight"),
        Event(204, "OnDblClick"),
        Event(205, "OnResize"),
    });
}

}  // namespace

// The library is built once, on the first call, and later calls return the same object, so
// references and pointers to it stay valid until the program ends.
const TTypeLibrary& ControlTypeLibrary() {
    // The accessor itself, for the descriptions to keep. Calling the function while its static
    // variable is being initialized would enter that initialization again, which C++ leaves
    // undefined.
    constexpr TLibraryAccessor kLibrary = ControlTypeLibrary;
    // Clients may create the three classes by their ids, and containers may list them as controls.
    constexpr std::uint16_t kControl = TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL;
    // Each class names its main interface and then its event interface, and both are also listed
    // as types of their own. The enumerations give names without values, so the order of the names
    // has to follow that of the enumerators: afbSunken stands third, as the sunken panel does in
    // the form's table of frame styles. Members use types that are not listed here, such as
    // IFontDisp and IQvRptEngine, hence the imports. Those libraries are fetched while this one is
    // being built, so they must not call back into it.
    static const TTypeLibrary library{
        .Name = "QvWebClient",
        .Id = LIBID_QvWebClient,
        .Help = "QvVisualControls Library",
        .Types = {
            ViewerType(),
            FormEventsType<IQvWebClientViewEvents>("IQvWebClientViewEvents"),
            Class<IQvWebClientView, IQvWebClientViewEvents>(
                "QvWebClientView", kLibrary, CLSID_QvWebClientView, kControl),
            Enumeration<TxActiveFormBorderStyle>("TxActiveFormBorderStyle", kLibrary,
                {"afbNone", "afbSingle", "afbSunken", "afbRaised"}),
            Enumeration<TxPrintScale>("TxPrintScale", kLibrary, {"poNone", "poProportional", "poPrintToFit"}),
            Enumeration<TxMouseButton>("TxMouseButton", kLibrary, {"mbLeft", "mbRight", "mbMiddle"}),
            Enumeration<TxCellSide>("TxCellSide", kLibrary, {"bcLeft", "bcTop", "bcRight", "bcBottom"}),
            Enumeration<TxAlignment>("TxAlignment", kLibrary, {"taLeftJustify", "taRightJustify", "taCenter"}),
            Enumeration<TxBevelCut>("TxBevelCut", kLibrary, {"bvNone", "bvLowered", "bvRaised", "bvSpace"}),
            Enumeration<TxBorderStyle>("TxBorderStyle", kLibrary, {"bsNone", "bsSingle"}),
            Enumeration<TxDragMode>("TxDragMode", kLibrary, {"dmManual", "dmAutomatic"}),
            Enumeration<TxBevelKind>("TxBevelKind", kLibrary, {"bkNone", "bkTile", "bkSoft", "bkFlat"}),
            DesignerViewType(),
            DesignerViewEventsType(),
            Class<IQvDesignerView, IQvDesignerViewEvents>("QvDesignerView", kLibrary, CLSID_QvDesignerView, kControl),
            DesignerType(),
            FormEventsType<IQvReportDesignerEvents>("IQvReportDesignerEvents"),
            Class<IQvReportDesigner, IQvReportDesignerEvents>(
                "QvReportDesigner", kLibrary, CLSID_QvReportDesigner, kControl),
        },
        .Imports = {&StandardTypeLibrary(), &EngineTypeLibrary()},
    };
    return library;
}
// clang-format on

}  // namespace qv
