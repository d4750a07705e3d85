/*
 * Builds the description of the engine's automation library: one table per interface, which gives
 * each member a number, a name and the names of its parameters. Dual interfaces take their entries
 * from member pointers, while the two event interfaces spell out their argument types.
 * EngineTypeLibrary() gathers the tables, along with the class that ties the engine to its events,
 * in a single static object that is built on first use. Each facade passes that object to its base
 * class. A member added to an interface therefore needs an entry here too.
 */
#include "engine/automation/engine_types.h"

#include "platform/automation/member_table.h"
#include "qvreport/engine.h"

namespace qv {
namespace {

// clang-format off
TTypeDescription EngineType() {
    using I = IQvRptEngine;
    // EngineTypeLibrary is passed as a function and not called. This code runs while the static
    // inside EngineTypeLibrary() is being initialised, and entering that initialisation again on
    // the same thread is undefined behaviour. The same holds for every table below. Numbers run
    // from 201 to 265 without a gap, and the Reserved entry at 220 keeps its place in that run. A
    // new member belongs at the end with 266, because an insertion would shift the numbers of all
    // that follow. Where a list has an ErrCode, it comes last.
    return DualInterface<I>("IQvRptEngine", EngineTypeLibrary, {
        Method<&I::ClearData>(201, "ClearData"),
        Method<&I::AddDataSet>(202, "AddDataSet", "Name, Recordset"),
        Method<&I::AddVariable>(203, "AddVariable", "Name, Value"),
        Method<&I::AddSysVariable>(204, "AddSysVariable", "Name, Value"),
        Method<&I::OpenReport>(205, "OpenReport", "FileName"),
        Method<&I::SetRelation>(206, "SetRelation", "MasterName, DetailName, Relation, ErrCode"),
        Method<&I::PrepareReport>(207, "PrepareReport", "ErrCode"),
        Method<&I::PrintReport>(208, "PrintReport"),
        Method<&I::Print>(209, "Print"),
        Method<&I::PrintPages>(210, "PrintPages", "FromPage, ToPage, Copies"),
        Method<&I::PreviewReport>(211, "PreviewReport"),
        Method<&I::DesignReport>(212, "DesignReport", "Result"),
        Method<&I::ExportToExcel>(213, "ExportToExcel", "FileName"),
        Method<&I::Calc>(214, "Calc", "Expression, Value"),
        Method<&I::CalcCode>(215, "CalcCode", "Code, Value"),
        Method<&I::GetPageCount>(216, "GetPageCount", "Count"),
        Getter<&I::Get_DataBuilder>(217, "DataBuilder"),
        Getter<&I::Get_GlobalDataBuilder>(218, "GlobalDataBuilder"),
        Method<&I::SavePreparedReport>(219, "SavePreparedReport", "FileName"),
        Method<&I::Reserved>(220, "Reserved", "Unused"),
        Method<&I::AddFunctionLib>(221, "AddFunctionLib", "Lib, Key"),
        Method<&I::RemoveFunctionLib>(222, "RemoveFunctionLib", "Lib"),
        Method<&I::RemoveFunctionLibByKey>(223, "RemoveFunctionLibByKey", "Key"),
        Method<&I::AddFunction>(224, "AddFunction", "Category, Name, ParamHint, Description"),
        Method<&I::GetRowCount>(225, "GetRowCount", "Count"),
        Method<&I::GetRow>(226, "GetRow", "Index, Row"),
        Method<&I::GetCell>(227, "GetCell", "Row, Col, Cell"),
        Method<&I::GetSubReportCount>(228, "GetSubReportCount", "Count"),
        Method<&I::GetSubReport>(229, "GetSubReport", "Index, Page"),
        Method<&I::LoadReportFromFile>(230, "LoadReportFromFile", "FileName, ErrCode"),
        Method<&I::SaveReportToFile>(231, "SaveReportToFile", "FileName, ErrCode"),
        Method<&I::LoadReportFromDB>(232, "LoadReportFromDB", "Recordset, FieldName, Reserved, ErrCode"),
        Method<&I::SaveReportToDB>(233, "SaveReportToDB", "Recordset, FieldName, ErrCode"),
        Method<&I::LoadReportFromStream>(234, "LoadReportFromStream", "Stream, ErrCode"),
        Method<&I::SaveReportToStream>(235, "SaveReportToStream", "Stream, ErrCode"),
        Method<&I::GetLastError>(236, "GetLastError", "Code, Msg"),
        Method<&I::LoadReportFromURL>(237, "LoadReportFromURL", "URL, ErrCode"),
        Method<&I::ClearRelations>(238, "ClearRelations", "ErrCode"),
        Method<&I::SetAppConnString>(239, "SetAppConnString", "ConnString"),
        Method<&I::SetFieldLabels>(240, "SetFieldLabels", "DataSetName, FieldNames, Labels, ErrCode"),
        Property<&I::Get_ReadOnly, &I::Set_ReadOnly>(241, "ReadOnly"),
        Method<&I::ClearReport>(242, "ClearReport", "ErrCode"),
        Property<&I::Get_HideProgress, &I::Set_HideProgress>(243, "HideProgress"),
        Method<&I::SavePreparedReportToStream>(244, "SavePreparedReportToStream", "Stream, ErrCode"),
        Property<&I::Get_ShowProgress, &I::Set_ShowProgress>(245, "ShowProgress"),
        Method<&I::SetPrinter>(246, "SetPrinter", "PrinterName, ErrCode"),
        Method<&I::PrintWithDialog>(247, "PrintWithDialog"),
        Method<&I::PrintDoubleSide>(248, "PrintDoubleSide", "Odd"),
        Method<&I::ShowDoubleSidePrintDialog>(249, "ShowDoubleSidePrintDialog"),
        Method<&I::ExportToExcelEx>(250, "ExportToExcelEx",
            "FileName, FromPage, ToPage, PictureMode, MultiSheet, OfficeFormat, ShowProgress, OpenAfterExport, ErrCode"),
        Getter<&I::Get_PreviewOptions>(251, "PreviewOptions"),
        Method<&I::AddDataSetDisp>(252, "AddDataSetDisp", "Name, Recordset"),
        Method<&I::SelectPrinter>(253, "SelectPrinter", "PrinterName, Result"),
        Method<&I::SetPaper>(254, "SetPaper", "PaperCode, Width, Height, Orientation, Result"),
        Method<&I::ExportToPDF>(255, "ExportToPDF", "FileName"),
        Method<&I::ExportToPDFEx>(256, "ExportToPDFEx",
            "FileName, FromPage, ToPage, Compress, ShowProgress, OpenAfterExport"),
        Method<&I::GetObjectCount>(257, "GetObjectCount", "Count"),
        Method<&I::FindObject>(258, "FindObject", "Name, Object"),
        Method<&I::GetObject>(259, "GetObject", "Index, Object"),
        Method<&I::LoadJSONData>(260, "LoadJSONData", "Json, ErrCode"),
        Method<&I::LoadJSONTable>(261, "LoadJSONTable", "TableName, Json, ErrCode"),
        Method<&I::SetPostUrl>(262, "SetPostUrl", "PostUrl"),
        Method<&I::LoadReportFromHex>(263, "LoadReportFromHex", "Hex, ErrCode"),
        Method<&I::SaveReportToHex>(264, "SaveReportToHex", "Hex"),
        Method<&I::GetLastErrorMsg>(265, "GetLastErrorMsg", "Msg"),
    });
}

// Numbers belong to one interface only, so they start again at 201 here and run to 235. For
// example, 205 is CloseTable in this table but OpenReport in the engine's. Code that holds a
// number must therefore also know which interface it came from.
TTypeDescription DataBuilderType() {
    using I = IQvDataBuilder;
    // Each parameter list is a single string with the names separated by commas, in the order of
    // the C++ parameters. A reordered signature still matches its member pointer by name, so the
    // string has to be brought into line by hand. The field adders are not together: 206 to 209
    // are followed by 229, 232, 234 and 235, since later entries go to the end and do not push the
    // others along.
    return DualInterface<I>("IQvDataBuilder", EngineTypeLibrary, {
        Method<&I::ClearTables>(201, "ClearTables"),
        Method<&I::CreateTable>(202, "CreateTable", "Name"),
        Method<&I::DeleteTable>(203, "DeleteTable", "Name"),
        Method<&I::OpenTable>(204, "OpenTable", "Table"),
        Method<&I::CloseTable>(205, "CloseTable", "Table"),
        Method<&I::AddStringField>(206, "AddStringField", "Table, FieldName, Size"),
        Method<&I::AddIntegerField>(207, "AddIntegerField", "Table, FieldName"),
        Method<&I::AddFloatField>(208, "AddFloatField", "Table, FieldName"),
        Method<&I::AddDateTimeField>(209, "AddDateTimeField", "Table, FieldName"),
        Method<&I::AppendRecord>(210, "AppendRecord", "Table, Values"),
        Method<&I::SetRecord>(211, "SetRecord", "Table, Values"),
        Method<&I::Append>(212, "Append", "Table"),
        Method<&I::Delete>(213, "Delete", "Table"),
        Method<&I::First>(214, "First", "Table"),
        Method<&I::Last>(215, "Last", "Table"),
        Method<&I::Next>(216, "Next", "Table"),
        Method<&I::Prior>(217, "Prior", "Table"),
        Method<&I::SetFieldValue>(218, "SetFieldValue", "TableSelector, FieldSelector, Value, ErrCode"),
        Method<&I::GetFieldValue>(219, "GetFieldValue", "TableSelector, FieldSelector, Value"),
        Method<&I::GetTableName>(220, "GetTableName", "Index, Name"),
        Method<&I::GetTableCount>(221, "GetTableCount", "Count"),
        Method<&I::GetRecordCount>(222, "GetRecordCount", "Table, Count"),
        Method<&I::Bof>(223, "Bof", "Table, Result"),
        Method<&I::Eof>(224, "Eof", "Table, Result"),
        Method<&I::Reserved>(225, "Reserved", "First, Second, Third"),
        Method<&I::TableExists>(226, "TableExists", "Name, Result"),
        Method<&I::LoadBlobFromStream>(227, "LoadBlobFromStream", "Table, FieldName, Stream"),
        Method<&I::SaveBlobToStream>(228, "SaveBlobToStream", "Table, FieldName, Stream"),
        Method<&I::AddBlobField>(229, "AddBlobField", "Table, FieldName"),
        Method<&I::SetCurrentTable>(230, "SetCurrentTable", "Name, Index"),
        Method<&I::IndexOfTable>(231, "IndexOfTable", "Name, Index"),
        Method<&I::AddVariantField>(232, "AddVariantField", "Table, FieldName"),
        Method<&I::SetFieldAsString>(233, "SetFieldAsString", "TableSelector, FieldSelector, Text"),
        Method<&I::AddBooleanField>(234, "AddBooleanField", "Table, FieldName"),
        Method<&I::AddWideStringField>(235, "AddWideStringField", "Table, FieldName, Size"),
    });
}

// Holds nothing but read and write properties, so no entry has a parameter list. Title at 216 sits
// among the Show entries, and ShowExportPDF follows it at 217 and not beside ShowExportXls at 205,
// which leaves the earlier numbers as they are.
TTypeDescription PreviewOptionsType() {
    using I = IQvEnginePreviewOptions;
    // A Property entry takes both accessors but one number and one name: 201 stands for
    // Get_ShowOpen and Set_ShowOpen alike. The getter comes first in the template arguments. An
    // entry that paired the accessors of two different properties could still compile if their
    // types agree, so check both halves when copying a line.
    return DualInterface<I>("IQvEnginePreviewOptions", EngineTypeLibrary, {
        Property<&I::Get_ShowOpen, &I::Set_ShowOpen>(201, "ShowOpen"),
        Property<&I::Get_ShowSave, &I::Set_ShowSave>(202, "ShowSave"),
        Property<&I::Get_ShowPagesetup, &I::Set_ShowPagesetup>(203, "ShowPagesetup"),
        Property<&I::Get_ShowApplyEdit, &I::Set_ShowApplyEdit>(204, "ShowApplyEdit"),
        Property<&I::Get_ShowExportXls, &I::Set_ShowExportXls>(205, "ShowExportXls"),
        Property<&I::Get_ShowPrint, &I::Set_ShowPrint>(206, "ShowPrint"),
        Property<&I::Get_ShowPrintCur, &I::Set_ShowPrintCur>(207, "ShowPrintCur"),
        Property<&I::Get_ShowCancel, &I::Set_ShowCancel>(208, "ShowCancel"),
        Property<&I::Get_ShowPageSize, &I::Set_ShowPageSize>(209, "ShowPageSize"),
        Property<&I::Get_ShowZoomIn, &I::Set_ShowZoomIn>(210, "ShowZoomIn"),
        Property<&I::Get_ShowZoomOut, &I::Set_ShowZoomOut>(211, "ShowZoomOut"),
        Property<&I::Get_ShowFirst, &I::Set_ShowFirst>(212, "ShowFirst"),
        Property<&I::Get_ShowPrior, &I::Set_ShowPrior>(213, "ShowPrior"),
        Property<&I::Get_ShowNext, &I::Set_ShowNext>(214, "ShowNext"),
        Property<&I::Get_ShowLast, &I::Set_ShowLast>(215, "ShowLast"),
        Property<&I::Get_Title, &I::Set_Title>(216, "Title"),
        Property<&I::Get_ShowExportPDF, &I::Set_ShowExportPDF>(217, "ShowExportPDF"),
    });
}

// The page repeats several members of the engine by name, but under numbers of its own: GetRow is
// 201 here and 226 on the engine, GetCell is 202 here and 227 there. The two tables are
// independent, and a change to one does not carry over to the other.
TTypeDescription PageType() {
    using I = IQvReportPage;
    // GetIsDialog and the counts are entered as methods with a named parameter for the answer, not
    // as properties. A script author sees them in that form, so turning one into a Getter would
    // change how it has to be called.
    return DualInterface<I>("IQvReportPage", EngineTypeLibrary, {
        Method<&I::GetRow>(201, "GetRow", "Index, Row"),
        Method<&I::GetCell>(202, "GetCell", "Row, Col, Cell"),
        Method<&I::GetRowCount>(203, "GetRowCount", "Count"),
        Method<&I::GetIsDialog>(204, "GetIsDialog", "IsDialog"),
        Method<&I::GetObjectCount>(205, "GetObjectCount", "Count"),
        Method<&I::GetObjectByName>(206, "GetObjectByName", "Name, Object"),
        Method<&I::GetObject>(207, "GetObject", "Index, Object"),
    });
}

// Mixes the three kinds of entry. CellCount and Index have no setter and are entered with Getter,
// Height can be written and is entered with Property, and Calculate is a plain method.
TTypeDescription RowType() {
    using I = IQvReportRow;
    // Cell is a property that takes an argument, which is why its Getter has a parameter list
    // while those of CellCount and Index have none. Its list names the index first and then the
    // value that comes back.
    return DualInterface<I>("IQvReportRow", EngineTypeLibrary, {
        Getter<&I::Get_CellCount>(201, "CellCount"),
        Getter<&I::Get_Cell>(202, "Cell", "Index, Value"),
        Method<&I::Calculate>(203, "Calculate"),
        Getter<&I::Get_Index>(204, "Index"),
        Property<&I::Get_Height, &I::Set_Height>(205, "Height"),
    });
}

// Apart from CoveredCount, which can only be read, and the method Calculate, every entry pairs a
// getter with a setter. CoveredCount must stay a Getter as long as the table names no setter for
// it.
TTypeDescription CellType() {
    using I = IQvReportCell;
    // Value, ValueText, Text, FloatValue and IntValue are five separate properties with five pairs
    // of accessors, not one property under several types. Each has its own number, from 203 to
    // 207, and what a caller gets depends on the name it picks. CellTag1 to CellTag3 are likewise
    // three entries and not one with an index.
    return DualInterface<I>("IQvReportCell", EngineTypeLibrary, {
        Property<&I::Get_FontColor, &I::Set_FontColor>(201, "FontColor"),
        Property<&I::Get_FillColor, &I::Set_FillColor>(202, "FillColor"),
        Property<&I::Get_Value, &I::Set_Value>(203, "Value"),
        Property<&I::Get_ValueText, &I::Set_ValueText>(204, "ValueText"),
        Property<&I::Get_Text, &I::Set_Text>(205, "Text"),
        Property<&I::Get_FloatValue, &I::Set_FloatValue>(206, "FloatValue"),
        Property<&I::Get_IntValue, &I::Set_IntValue>(207, "IntValue"),
        Property<&I::Get_AutoMerge, &I::Set_AutoMerge>(208, "AutoMerge"),
        Getter<&I::Get_CoveredCount>(209, "CoveredCount"),
        Method<&I::Calculate>(210, "Calculate"),
        Property<&I::Get_FontSize, &I::Set_FontSize>(211, "FontSize"),
        Property<&I::Get_FontName, &I::Set_FontName>(212, "FontName"),
        Property<&I::Get_FontBold, &I::Set_FontBold>(213, "FontBold"),
        Property<&I::Get_FontItalic, &I::Set_FontItalic>(214, "FontItalic"),
        Property<&I::Get_FontUnderline, &I::Set_FontUnderline>(215, "FontUnderline"),
        Property<&I::Get_FontStrikeOut, &I::Set_FontStrikeOut>(216, "FontStrikeOut"),
        Property<&I::Get_Top, &I::Set_Top>(217, "Top"),
        Property<&I::Get_Left, &I::Set_Left>(218, "Left"),
        Property<&I::Get_Width, &I::Set_Width>(219, "Width"),
        Property<&I::Get_Height, &I::Set_Height>(220, "Height"),
        Property<&I::Get_Name, &I::Set_Name>(221, "Name"),
        Property<&I::Get_Tag, &I::Set_Tag>(222, "Tag"),
        Property<&I::Get_CellTag1, &I::Set_CellTag1>(223, "CellTag1"),
        Property<&I::Get_CellTag2, &I::Set_CellTag2>(224, "CellTag2"),
        Property<&I::Get_CellTag3, &I::Set_CellTag3>(225, "CellTag3"),
    });
}

// The log is the object that IQvModifyLog faces stand for, made by MakeFacade from a
// TQvModifyLogList. Its size is a property, Count, whereas the page and the engine offer theirs
// through methods such as GetRowCount.
TTypeDescription ModifyLogType() {
    using I = IQvModifyLog;
    // Get lists an index and then the same six names as Add, in the same order: Row, Col, OldText,
    // NewText, Modifier, Time. Keep the two lists in step, so that an entry can be read back in
    // the form in which it was added.
    return DualInterface<I>("IQvModifyLog", EngineTypeLibrary, {
        Getter<&I::Get_Count>(201, "Count"),
        Method<&I::Add>(202, "Add", "Row, Col, OldText, NewText, Modifier, Time"),
        Method<&I::Clear>(203, "Clear"),
        Method<&I::Delete>(204, "Delete", "Index"),
        Method<&I::Get>(205, "Get", "Index, Row, Col, OldText, NewText, Modifier, Time"),
    });
}

// Read, Write and Seek follow the parameter order of COM's own IStream: buffer, requested count
// and actual count for the first two, then offset, origin and new position. It is nevertheless an
// interface of its own, with GetSize where IStream has Stat.
TTypeDescription NetStreamType() {
    using I = IQvNetStream;
    // The last name in Read and Write is the count really transferred, which can differ from the
    // Count asked for. Callers need both, so neither parameter can be dropped from the list.
    return DualInterface<I>("IQvNetStream", EngineTypeLibrary, {
        Method<&I::Read>(201, "Read", "Data, Count, BytesRead"),
        Method<&I::Write>(202, "Write", "Data, Count, BytesWritten"),
        Method<&I::Seek>(203, "Seek", "Offset, Origin, NewPosition"),
        Method<&I::GetSize>(204, "GetSize", "Size"),
        Method<&I::SetSize>(205, "SetSize", "NewSize"),
    });
}

// This interface is called by the engine and implemented by the host. TFunctionLibraries asks for
// the count, reads the functions from index 0 to count - 1, and calls one by its index.
TTypeDescription FunctionLibType() {
    using I = IQvFunctionLib;
    // The lists match the calls in function_libraries.cpp: GetFunction gives a category and three
    // strings for an index, and CallFunction receives the engine, the index, the name and three
    // arguments before the place for the result. A change of order has to be made in the
    // interface, here and at those calls together.
    return DualInterface<I>("IQvFunctionLib", EngineTypeLibrary, {
        Method<&I::GetFunctionCount>(201, "GetFunctionCount", "Count"),
        Method<&I::GetFunction>(202, "GetFunction", "Index, Category, Name, ParamHint, Description"),
        Method<&I::CallFunction>(203, "CallFunction", "Engine, Index, Name, P1, P2, P3, Result"),
    });
}

// Describes the events that the engine raises at its host. There are no member pointers to take
// types from, so each Event names its argument types itself, and I::OnFunction and its like are
// passed where the other tables write a number.
TTypeDescription EngineEventsType() {
    using I = IQvRptEngineEvent;
    using TIndex = std::int32_t;
    // The types in the angle brackets must agree in count and order with the names in the string.
    // OnFunction, for instance, has six of each, from IDispatch* for Engine to VARIANT* for
    // Result. A pointer to a VARIANT or VARIANT_BOOL at the end is where the host leaves its
    // answer, as in Value, HasLog and Handled; LogList is an object that is passed in.
    return DispatchInterface<I>("IQvRptEngineEvent", EngineTypeLibrary, {
        Event<IDispatch*, BSTR, VARIANT, VARIANT, VARIANT, VARIANT*>(I::OnFunction, "OnFunction",
                                                                     "Engine, Name, P1, P2, P3, Result"),
        Event<BSTR, VARIANT*>(I::OnGetValue, "OnGetValue", "Name, Value"),
        Event<IDispatch*>(I::AfterPrint, "AfterPrint", "Engine"),
        Event<IDispatch*>(I::BeforePrint, "BeforePrint", "Engine"),
        Event<IDispatch*>(I::BeforeDesign, "BeforeDesign", "Engine"),
        Event<IDispatch*>(I::AfterDesign, "AfterDesign", "Engine"),
        Event<IDispatch*>(I::BeforePrepare, "BeforePrepare", "Engine"),
        Event<IDispatch*>(I::AfterPrepare, "AfterPrepare", "Engine"),
        Event<IDispatch*>(I::BeforePreview, "BeforePreview", "Engine"),
        Event<IDispatch*, TIndex, TIndex, BSTR, BSTR>(I::OnModify, "OnModify",
                                                      "Engine, Row, Col, Snapshot, CurrentText"),
        Event<IDispatch*, TIndex, TIndex, IDispatch*>(I::OnGetModifyLog, "OnGetModifyLog", "Engine, Row, Col, LogList"),
        Event<IDispatch*, TIndex, TIndex, VARIANT_BOOL*>(I::OnMeasureCellModiLog, "OnMeasureCellModiLog",
                                                         "Engine, Row, Col, HasLog"),
        Event<IDispatch*, VARIANT_BOOL*>(I::OnReportSave, "OnReportSave", "Engine, Handled"),
    });
}

// A second, smaller event interface with one event. It is separate from IQvRptEngineEvent although
// the event has the same name.
TTypeDescription FunctionEventsType() {
    using I = IQvRptEngineFuncEvent;
    // OnFunction has five arguments here and six in the other interface, because this one does not
    // pass the engine. The constant also comes from this I, so the two must not be exchanged.
    return DispatchInterface<I>("IQvRptEngineFuncEvent", EngineTypeLibrary, {
        Event<BSTR, VARIANT, VARIANT, VARIANT, VARIANT*>(I::OnFunction, "OnFunction", "Name, P1, P2, P3, Result"),
    });
}
// clang-format on

TTypeDescription EngineClass() {
    // The engine's interface comes first, followed by its two event interfaces. All three are also
    // entered in the library's list of types.
    return Class<IQvRptEngine, IQvRptEngineEvent, IQvRptEngineFuncEvent>("QvRptEngine", EngineTypeLibrary,
                                                                         CLSID_QvRptEngine, 0);
}

}  // namespace

// The first call builds the library and later calls return the same object. C++ makes that
// initialisation wait for a single thread, so facades may be created on several threads at once.
const TTypeLibrary& EngineTypeLibrary() {
    // The designated initialisers must stay in the order in which TTypeLibrary declares its
    // members. A new interface needs its table function added to Types. Imports holds the address
    // of the other library, which must therefore outlive this one.
    static const TTypeLibrary library{
        .Name = "QvReport",
        .Id = LIBID_QvReport,
        .Help = "QvReport Library",
        .Types = {EngineType(), EngineEventsType(), FunctionEventsType(), EngineClass(), DataBuilderType(),
                  PreviewOptionsType(), PageType(), RowType(), CellType(), ModifyLogType(), NetStreamType(),
                  FunctionLibType()},
        .Imports = {&StandardTypeLibrary()},
    };
    return library;
}

}  // namespace qv
