// The report engine, which both controls hand out as `ReportEngine`. It lives as long as its control:
// keep the control while you use the engine, or every call fails with E_UNEXPECTED.
//
// A member with an `errCode` reports its failures there and still returns S_OK; `GetLastError` then
// has the message. Any other failure is E_UNEXPECTED. The DISPIDs count from 201 in the order of the
// members.
#pragma once

#include <cstdint>

#include "qvreport/automation.h"
#include "qvreport/data_builder.h"
#include "qvreport/host.h"
#include "qvreport/report_parts.h"

namespace qv {

inline constexpr GUID LIBID_QvReport = MakeGuid("6D29DD74-860E-48A1-B552-8D5A7DD855EA");
inline constexpr GUID CLSID_QvRptEngine = MakeGuid("C84DF69C-0227-4846-919B-6B31168FE68A");

/// The values of an `errCode`.
enum TQvErrorCode : std::int32_t {
    kNoError = 0,
    kErrorGeneral = -1,
    kErrorStorage = -2,    ///< a template could not be read or written
    kErrorHexText = -3,    ///< hexadecimal text could not be read or written
    kErrorNotLoaded = -5,  ///< hexadecimal text held no template
    kErrorExport = -100,
    kErrorReport = 100,  ///< preparing or labelling fields failed
};

/// The title of the preview window and which of its buttons it shows.
struct IQvEnginePreviewOptions : IDispatch {
    static constexpr GUID kIid = MakeGuid("A70299CB-3C46-4204-A87C-7DE7CFCA801D");

    virtual HRESULT Get_ShowOpen(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ShowOpen(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_ShowSave(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ShowSave(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_ShowPagesetup(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ShowPagesetup(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_ShowApplyEdit(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ShowApplyEdit(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_ShowExportXls(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ShowExportXls(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_ShowPrint(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ShowPrint(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_ShowPrintCur(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ShowPrintCur(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_ShowCancel(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ShowCancel(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_ShowPageSize(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ShowPageSize(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_ShowZoomIn(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ShowZoomIn(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_ShowZoomOut(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ShowZoomOut(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_ShowFirst(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ShowFirst(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_ShowPrior(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ShowPrior(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_ShowNext(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ShowNext(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_ShowLast(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ShowLast(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_Title(BSTR* value) = 0;
    virtual HRESULT Set_Title(BSTR value) = 0;
    virtual HRESULT Get_ShowExportPDF(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ShowExportPDF(VARIANT_BOOL value) = 0;
};

/// One report: load a template, feed data, prepare, then preview, print or export.
struct IQvRptEngine : IDispatch {
    static constexpr GUID kIid = MakeGuid("78DD38D7-B85E-4075-893E-6639C23EA85E");

    /// Drops data sets, relations, variables and prepared pages, and the tables of both builders.
    virtual HRESULT ClearData() = 0;
    /// A recordset is any dispatch object with the usual recordset members. Here and for variables
    /// an empty name is replaced by a generated one.
    virtual HRESULT AddDataSet(BSTR name, VARIANT recordset) = 0;
    virtual HRESULT AddVariable(BSTR name, VARIANT value) = 0;
    /// A variable that every report of the process sees.
    virtual HRESULT AddSysVariable(BSTR name, VARIANT value) = 0;
    /// Loads the template, or starts a new one of that name when the file does not exist.
    virtual HRESULT OpenReport(BSTR fileName) = 0;
    /// `relation` is "master fields=detail fields".
    virtual HRESULT SetRelation(BSTR masterName, BSTR detailName, BSTR relation, std::int32_t* errCode) = 0;
    virtual HRESULT PrepareReport(std::int32_t* errCode) = 0;
    virtual HRESULT PrintReport() = 0;
    virtual HRESULT Print() = 0;
    /// Prints prepared pages, counted from 0.
    virtual HRESULT PrintPages(std::int32_t fromPage, std::int32_t toPage, std::int32_t copies) = 0;
    virtual HRESULT PreviewReport() = 0;
    virtual HRESULT DesignReport(VARIANT_BOOL* result) = 0;
    /// Asks for the options in a dialog.
    virtual HRESULT ExportToExcel(BSTR fileName) = 0;
    virtual HRESULT Calc(BSTR expression, VARIANT* value) = 0;
    /// Evaluates an expression that is already in postfix form.
    virtual HRESULT CalcCode(BSTR code, VARIANT* value) = 0;
    virtual HRESULT GetPageCount(std::int32_t* count) = 0;
    virtual HRESULT Get_DataBuilder(IQvDataBuilder** value) = 0;
    /// The tables that all reports of the process share.
    virtual HRESULT Get_GlobalDataBuilder(IQvDataBuilder** value) = 0;
    virtual HRESULT SavePreparedReport(BSTR fileName) = 0;
    virtual HRESULT Reserved(std::int32_t unused) = 0;
    virtual HRESULT AddFunctionLib(IQvFunctionLib* lib, std::int32_t key) = 0;
    virtual HRESULT RemoveFunctionLib(IQvFunctionLib* lib) = 0;
    virtual HRESULT RemoveFunctionLibByKey(std::int32_t key) = 0;
    /// Makes a function known that the host computes in its OnFunction event.
    virtual HRESULT AddFunction(std::int32_t category, BSTR name, BSTR paramHint, BSTR description) = 0;
    virtual HRESULT GetRowCount(std::int32_t* count) = 0;
    virtual HRESULT GetRow(std::int32_t index, IQvReportRow** row) = 0;
    virtual HRESULT GetCell(std::int32_t row, std::int32_t col, IQvReportCell** cell) = 0;
    virtual HRESULT GetSubReportCount(std::int32_t* count) = 0;
    virtual HRESULT GetSubReport(std::int32_t index, IQvReportPage** page) = 0;
    virtual HRESULT LoadReportFromFile(BSTR fileName, std::int32_t* errCode) = 0;
    virtual HRESULT SaveReportToFile(BSTR fileName, std::int32_t* errCode) = 0;
    virtual HRESULT LoadReportFromDB(VARIANT recordset, BSTR fieldName, std::int32_t reserved,
                                     std::int32_t* errCode) = 0;
    virtual HRESULT SaveReportToDB(VARIANT recordset, BSTR fieldName, std::int32_t* errCode) = 0;
    /// `stream` is an IStream or an IQvNetStream.
    virtual HRESULT LoadReportFromStream(IUnknown* stream, std::int32_t* errCode) = 0;
    virtual HRESULT SaveReportToStream(IUnknown* stream, std::int32_t* errCode) = 0;
    /// The last failure of any engine of the process; a success does not reset it.
    virtual HRESULT GetLastError(std::int32_t* code, BSTR* msg) = 0;
    virtual HRESULT LoadReportFromURL(BSTR url, std::int32_t* errCode) = 0;
    virtual HRESULT ClearRelations(std::int32_t* errCode) = 0;
    virtual HRESULT SetAppConnString(BSTR connString) = 0;
    /// Both lists are separated by commas.
    virtual HRESULT SetFieldLabels(BSTR dataSetName, BSTR fieldNames, BSTR labels, std::int32_t* errCode) = 0;
    virtual HRESULT Get_ReadOnly(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ReadOnly(VARIANT_BOOL value) = 0;
    virtual HRESULT ClearReport(std::int32_t* errCode) = 0;
    virtual HRESULT Get_HideProgress(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_HideProgress(VARIANT_BOOL value) = 0;
    virtual HRESULT SavePreparedReportToStream(IQvNetStream* stream, std::int32_t* errCode) = 0;
    virtual HRESULT Get_ShowProgress(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_ShowProgress(VARIANT_BOOL value) = 0;
    /// An empty name chooses the default printer.
    virtual HRESULT SetPrinter(BSTR printerName, std::int32_t* errCode) = 0;
    virtual HRESULT PrintWithDialog() = 0;
    virtual HRESULT PrintDoubleSide(VARIANT_BOOL odd) = 0;
    virtual HRESULT ShowDoubleSidePrintDialog() = 0;
    /// Pages count from 1; a `fromPage` below 1 exports all. `pictureMode` 1 exports pictures as
    /// they are stored, any other value as the preview shows them.
    virtual HRESULT ExportToExcelEx(BSTR fileName, std::int32_t fromPage, std::int32_t toPage, std::int32_t pictureMode,
                                    VARIANT_BOOL multiSheet, VARIANT_BOOL officeFormat, VARIANT_BOOL showProgress,
                                    VARIANT_BOOL openAfterExport, std::int32_t* errCode) = 0;
    virtual HRESULT Get_PreviewOptions(IQvEnginePreviewOptions** value) = 0;
    virtual HRESULT AddDataSetDisp(BSTR name, IDispatch* recordset) = 0;
    virtual HRESULT SelectPrinter(BSTR printerName, VARIANT_BOOL* result) = 0;
    /// Lengths are in 0.1 mm; `orientation` is 0 for portrait and 1 for landscape.
    virtual HRESULT SetPaper(std::int32_t paperCode, std::int32_t width, std::int32_t height, std::int32_t orientation,
                             VARIANT_BOOL* result) = 0;
    /// Asks for the options in a dialog.
    virtual HRESULT ExportToPDF(BSTR fileName) = 0;
    /// The page range is that of `ExportToExcelEx`.
    virtual HRESULT ExportToPDFEx(BSTR fileName, std::int32_t fromPage, std::int32_t toPage, VARIANT_BOOL compress,
                                  VARIANT_BOOL showProgress, VARIANT_BOOL openAfterExport) = 0;
    virtual HRESULT GetObjectCount(std::int32_t* count) = 0;
    virtual HRESULT FindObject(BSTR name, IQvReportCell** object) = 0;
    virtual HRESULT GetObject(std::int32_t index, IQvReportCell** object) = 0;
    /// Adds the tables of {"tables": [{"name", "titles", "records"}, ...]} to the data builder.
    virtual HRESULT LoadJSONData(BSTR json, std::int32_t* errCode) = 0;
    virtual HRESULT LoadJSONTable(BSTR tableName, BSTR json, std::int32_t* errCode) = 0;
    /// Makes the designer's save command post the template to this address.
    virtual HRESULT SetPostUrl(BSTR postUrl) = 0;
    virtual HRESULT LoadReportFromHex(BSTR hex, std::int32_t* errCode) = 0;
    virtual HRESULT SaveReportToHex(BSTR* hex) = 0;
    virtual HRESULT GetLastErrorMsg(BSTR* msg) = 0;
};

}  // namespace qv
