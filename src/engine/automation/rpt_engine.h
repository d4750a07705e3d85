// TQVRptEngineVCL is the automation face of one report: each member converts its arguments, calls the report and turns
// the outcome into a status or an error code. TEngineCore makes it and owns everything that it works on.
#pragma once

#include <cstdint>

#include "engine/automation/engine_core.h"
#include "engine/automation/facade.h"
#include "platform/automation/connection_points.h"
#include "qvreport/engine.h"

namespace qv {

// Wraps TEngineCore as IQvRptEngine and adds class information, object safety and connection
// points for events. The overrides fill slots that the interfaces lay down, so their order here is
// free, but a signature can change only together with its interface. Members with an errCode
// report through two channels, the returned status and that code.
class TQVRptEngineVCL final
    : public TFacade<IQvRptEngine, TEngineCore, IProvideClassInfo2, TObjectSafety, TConnectionPoints> {
public:
    // Makes the facade of the main page from core.Report at once, so the core must already have
    // its report by then. That facade is const and serves for the whole life of the engine object.
    TQVRptEngineVCL(const TEngineLife& life, TEngineCore& core);

    // The initializer runs after the base classes are constructed, so TConnectionPoints is ready
    // to take the point. As a reference it stays bound to that point for good.
    TConnectionPoint& FunctionSinks = AddConnectionPoint(IQvRptEngineFuncEvent::kIid, TSinkLimit::Many);
    // Limited to one sink, while function sinks may be many; code that raises these events has a
    // single listener to deal with.
    TConnectionPoint& EventSink = AddConnectionPoint(IQvRptEngineEvent::kIid, TSinkLimit::One);

    // Feeding data (engine_data.cpp)
    HRESULT ClearData() override;
    // Takes any VARIANT, so the value has to be examined for an object first; AddDataSetDisp gets
    // the dispatch pointer directly. By COM's rules both arguments stay the caller's, and whoever
    // keeps the recordset needs a reference of its own.
    HRESULT AddDataSet(BSTR name, VARIANT recordset) override;
    HRESULT AddDataSetDisp(BSTR name, IDispatch* recordset) override;
    HRESULT AddVariable(BSTR name, VARIANT value) override;
    HRESULT AddSysVariable(BSTR name, VARIANT value) override;
    HRESULT SetAppConnString(BSTR connString) override;
    // By COM's rules the BSTR arguments remain the caller's, so text that is needed after the call
    // must be copied.
    HRESULT SetRelation(BSTR masterName, BSTR detailName, BSTR relation, std::int32_t* errCode) override;
    HRESULT ClearRelations(std::int32_t* errCode) override;
    HRESULT SetFieldLabels(BSTR dataSetName, BSTR fieldNames, BSTR labels, std::int32_t* errCode) override;
    HRESULT LoadJSONData(BSTR json, std::int32_t* errCode) override;
    HRESULT LoadJSONTable(BSTR tableName, BSTR json, std::int32_t* errCode) override;
    // An interface handed out through a pointer like this one carries a counted reference, which
    // the caller releases.
    HRESULT Get_DataBuilder(IQvDataBuilder** value) override;
    HRESULT Get_GlobalDataBuilder(IQvDataBuilder** value) override;

    // Template storage (engine_templates.cpp)
    HRESULT OpenReport(BSTR fileName) override;
    HRESULT ClearReport(std::int32_t* errCode) override;
    HRESULT LoadReportFromFile(BSTR fileName, std::int32_t* errCode) override;
    HRESULT SaveReportToFile(BSTR fileName, std::int32_t* errCode) override;
    // The reserved argument belongs to the interface's signature; without it this would no longer
    // override anything.
    HRESULT LoadReportFromDB(VARIANT recordset, BSTR fieldName, std::int32_t reserved, std::int32_t* errCode) override;
    HRESULT SaveReportToDB(VARIANT recordset, BSTR fieldName, std::int32_t* errCode) override;
    // Any object can be passed, so its stream interface has to be queried.
    // SavePreparedReportToStream names IQvNetStream instead and takes only that.
    HRESULT LoadReportFromStream(IUnknown* stream, std::int32_t* errCode) override;
    HRESULT SaveReportToStream(IUnknown* stream, std::int32_t* errCode) override;
    HRESULT LoadReportFromURL(BSTR url, std::int32_t* errCode) override;
    HRESULT LoadReportFromHex(BSTR hex, std::int32_t* errCode) override;
    // Has no errCode, unlike LoadReportFromHex: the text is the only out, and the caller frees it
    // with SysFreeString.
    HRESULT SaveReportToHex(BSTR* hex) override;
    HRESULT SetPostUrl(BSTR postUrl) override;
    HRESULT Get_ReadOnly(VARIANT_BOOL* value) override;
    HRESULT Set_ReadOnly(VARIANT_BOOL value) override;

    // Preparing, showing and printing (engine_output.cpp)
    HRESULT PrepareReport(std::int32_t* errCode) override;
    HRESULT GetPageCount(std::int32_t* count) override;
    HRESULT Get_ShowProgress(VARIANT_BOOL* value) override;
    HRESULT Set_ShowProgress(VARIANT_BOOL value) override;
    HRESULT Get_HideProgress(VARIANT_BOOL* value) override;
    HRESULT Set_HideProgress(VARIANT_BOOL value) override;
    HRESULT Get_PreviewOptions(IQvEnginePreviewOptions** value) override;
    HRESULT PreviewReport() override;
    // VARIANT_TRUE is -1, so a host in C++ should compare the result with VARIANT_FALSE and not
    // with 1.
    HRESULT DesignReport(VARIANT_BOOL* result) override;
    HRESULT SetPrinter(BSTR printerName, std::int32_t* errCode) override;
    HRESULT SelectPrinter(BSTR printerName, VARIANT_BOOL* result) override;
    HRESULT SetPaper(std::int32_t paperCode, std::int32_t width, std::int32_t height, std::int32_t orientation,
                     VARIANT_BOOL* result) override;
    HRESULT PrintReport() override;
    HRESULT Print() override;
    HRESULT PrintPages(std::int32_t fromPage, std::int32_t toPage, std::int32_t copies) override;
    HRESULT PrintWithDialog() override;
    HRESULT PrintDoubleSide(VARIANT_BOOL odd) override;
    HRESULT ShowDoubleSidePrintDialog() override;

    // Files made of the prepared pages (engine_export.cpp)
    HRESULT SavePreparedReport(BSTR fileName) override;
    HRESULT SavePreparedReportToStream(IQvNetStream* stream, std::int32_t* errCode) override;
    HRESULT ExportToExcel(BSTR fileName) override;
    // Has an errCode, which ExportToPDFEx lacks; there the status is the only answer.
    HRESULT ExportToExcelEx(BSTR fileName, std::int32_t fromPage, std::int32_t toPage, std::int32_t pictureMode,
                            VARIANT_BOOL multiSheet, VARIANT_BOOL officeFormat, VARIANT_BOOL showProgress,
                            VARIANT_BOOL openAfterExport, std::int32_t* errCode) override;
    HRESULT ExportToPDF(BSTR fileName) override;
    HRESULT ExportToPDFEx(BSTR fileName, std::int32_t fromPage, std::int32_t toPage, VARIANT_BOOL compress,
                          VARIANT_BOOL showProgress, VARIANT_BOOL openAfterExport) override;

    // Expressions (engine_expressions.cpp)
    HRESULT Calc(BSTR expression, VARIANT* value) override;
    HRESULT CalcCode(BSTR code, VARIANT* value) override;
    HRESULT AddFunction(std::int32_t category, BSTR name, BSTR paramHint, BSTR description) override;
    HRESULT AddFunctionLib(IQvFunctionLib* lib, std::int32_t key) override;
    HRESULT RemoveFunctionLib(IQvFunctionLib* lib) override;
    HRESULT RemoveFunctionLibByKey(std::int32_t key) override;

    // The parts of the template, errors and the class (rpt_engine.cpp)
    HRESULT GetRowCount(std::int32_t* count) override;
    HRESULT GetRow(std::int32_t index, IQvReportRow** row) override;
    HRESULT GetCell(std::int32_t row, std::int32_t col, IQvReportCell** cell) override;
    HRESULT GetObjectCount(std::int32_t* count) override;
    HRESULT FindObject(BSTR name, IQvReportCell** object) override;
    HRESULT GetObject(std::int32_t index, IQvReportCell** object) override;
    HRESULT GetSubReportCount(std::int32_t* count) override;
    HRESULT GetSubReport(std::int32_t index, IQvReportPage** page) override;
    HRESULT GetLastError(std::int32_t* code, BSTR* msg) override;
    HRESULT GetLastErrorMsg(BSTR* msg) override;
    HRESULT Reserved(std::int32_t unused) override;
    HRESULT GetClassInfo(ITypeInfo** info) override;
    HRESULT GetGUID(std::uint32_t kind, GUID* guid) override;

private:
    /// Answers the members that the main page has in common with a sub-page.
    const TRef<IQvReportPage> FMainPage;
};

}  // namespace qv
