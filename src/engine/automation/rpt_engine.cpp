/*
 * Implements the engine members for the template's parts, the last error and the class
 * information. Rows, cells and objects of the main page are forwarded to one page facade, so the
 * engine and a sub-page answer them by the same code.
 */
#include "engine/automation/rpt_engine.h"

#include "engine/automation/facades.h"

namespace qv {

TQVRptEngineVCL::TQVRptEngineVCL(const TEngineLife& life, TEngineCore& core)
    : TFacade(life, core), FMainPage(MakeFacade(life, core.Report)) {}

HRESULT TQVRptEngineVCL::GetRowCount(std::int32_t* count) {
    return FMainPage->GetRowCount(count);
}

HRESULT TQVRptEngineVCL::GetRow(std::int32_t index, IQvReportRow** row) {
    return FMainPage->GetRow(index, row);
}

HRESULT TQVRptEngineVCL::GetCell(std::int32_t row, std::int32_t col, IQvReportCell** cell) {
    return FMainPage->GetCell(row, col, cell);
}

HRESULT TQVRptEngineVCL::GetObjectCount(std::int32_t* count) {
    return FMainPage->GetObjectCount(count);
}

HRESULT TQVRptEngineVCL::FindObject(BSTR name, IQvReportCell** object) {
    return FMainPage->GetObjectByName(name, object);
}

HRESULT TQVRptEngineVCL::GetObject(std::int32_t index, IQvReportCell** object) {
    return FMainPage->GetObject(index, object);
}

HRESULT TQVRptEngineVCL::GetSubReportCount(std::int32_t* count) {
    // Counts the pages of the report, which are what GetSubReport indexes.
    return Give(count, [](TEngineCore& core) { return core.Report.PageCount(); });
}

HRESULT TQVRptEngineVCL::GetSubReport(std::int32_t index, IQvReportPage** page) {
    return Give(page, [&](TEngineCore& core) { return MakeFacade(Life(), core.Report.GetPage(index)); });
}

HRESULT TQVRptEngineVCL::GetLastError(std::int32_t* code, BSTR* msg) {
    // Both outs are dealt with before either is filled, so a failure here stores no code without
    // its message.
    if (!ClearOuts(code, msg)) {
        return E_POINTER;
    }
    *code = LastError().Code;
    return GetLastErrorMsg(msg);
}

HRESULT TQVRptEngineVCL::GetLastErrorMsg(BSTR* msg) {
    // The core is not used: the pair belongs to the process, so the message may stem from another
    // engine.
    return Give(msg, [](TEngineCore&) { return LastError().Message; });
}

HRESULT TQVRptEngineVCL::Reserved(std::int32_t /*unused*/) {
    // Does nothing with the engine, yet still goes through Do and so answers its status.
    return Do([](TEngineCore&) {});
}

HRESULT TQVRptEngineVCL::GetClassInfo(ITypeInfo** info) {
    return HandOutTypeInfo(EngineTypeLibrary().Find(CLSID_QvRptEngine), info);
}

HRESULT TQVRptEngineVCL::GetGUID(std::uint32_t /*kind*/, GUID* guid) {
    return Answer(guid, CLSID_QvRptEngine);
}

}  // namespace qv
