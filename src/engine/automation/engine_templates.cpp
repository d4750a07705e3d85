// The engine's members that load and save the template.
#include <utility>

#include "engine/automation/host_recordset.h"
#include "engine/automation/host_streams.h"
#include "engine/automation/rpt_engine.h"
#include "platform/files.h"

namespace qv {
namespace {

// The size of the empty grid that OpenReport creates when the file doesn't exist.
constexpr int kNewTableColumns = 8;
constexpr int kNewTableRows = 6;

std::unique_ptr<TDataSet> OpenBlobTable(const VARIANT& recordset, BSTR fieldName) {
    const TDispatch object = RecordsetIn(recordset);
    if (!object) {
        // This error carries kErrorGeneral itself, while the callers name kErrorStorage as the
        // code for their failures.
        throw ECodedError(kErrorGeneral, "Record对象为空");
    }
    return OpenBlobField(object, TextOf(fieldName));
}

}  // namespace

HRESULT TQVRptEngineVCL::OpenReport(BSTR fileName) {
    return Do([&](TEngineCore& core) {
        TQvReport& report = core.ReportToReplace();
        const QString path = WideOf(fileName);
        if (FileExists(path)) {
            report.LoadFromFile(path);
        } else {
            // A missing file is no error here, unlike in LoadReportFromFile: the host gets an
            // empty table of 8 columns and 6 rows that already bears the path.
            report.NewTable(kNewTableColumns, kNewTableRows);
            report.FileName = path;
        }
    });
}

HRESULT TQVRptEngineVCL::ClearReport(std::int32_t* errCode) {
    return Attempt(errCode, kErrorGeneral, [](TEngineCore& core) { core.ReportToReplace().ClearObjects(); });
}

HRESULT TQVRptEngineVCL::LoadReportFromFile(BSTR fileName, std::int32_t* errCode) {
    return Attempt(errCode, kErrorStorage, [&](TEngineCore& core) {
        const QString path = WideOf(fileName);
        // The file is checked before the report is asked for, so a wrong path is reported even
        // when the report is busy, and the loaded template stays untouched.
        if (!FileExists(path)) {
            throw ECodedError(kErrorGeneral, "报表模板文件不存在:" + path);
        }
        core.ReportToReplace().LoadFromFile(path);
    });
}

HRESULT TQVRptEngineVCL::SaveReportToFile(BSTR fileName, std::int32_t* errCode) {
    // Saving reads the report directly, without the checks that the loading members make through
    // ReportToReplace.
    return Attempt(errCode, kErrorStorage, [&](TEngineCore& core) { core.Report.SaveToFile(WideOf(fileName)); });
}

HRESULT TQVRptEngineVCL::LoadReportFromDB(VARIANT recordset, BSTR fieldName, std::int32_t /*reserved*/,
                                          std::int32_t* errCode) {
    return Attempt(errCode, kErrorStorage, [&](TEngineCore& core) {
        TQvReport& report = core.ReportToReplace();
        // The table stays local until the load has succeeded. If the load raises, the new table is
        // freed and BlobTable still holds the earlier one.
        std::unique_ptr<TDataSet> table = OpenBlobTable(recordset, fieldName);
        report.LoadFromBlobField(table->Field(0));
        // The report keeps a pointer into the table, so the core must own the table from here on.
        // Moving the unique pointer doesn't move the data set, so the field's address stays valid.
        // The earlier table is freed by that move, after BlobField has been pointed away from it;
        // the reverse order would leave it dangling in between.
        report.BlobField = &table->Field(0);
        core.BlobTable = std::move(table);
    });
}

HRESULT TQVRptEngineVCL::SaveReportToDB(VARIANT recordset, BSTR fieldName, std::int32_t* errCode) {
    return Attempt(errCode, kErrorStorage, [&](TEngineCore& core) {
        const std::unique_ptr<TDataSet> table = OpenBlobTable(recordset, fieldName);
        core.Report.SaveToBlobField(table->Field(0));
        // Post follows the write to the field, and a save that raises skips it. The table is freed
        // at the end, as the report keeps no pointer to it.
        table->Post();
    });
}

HRESULT TQVRptEngineVCL::LoadReportFromStream(IUnknown* stream, std::int32_t* errCode) {
    // The opened stream is a temporary that lives until the end of the full expression, which is
    // long enough for the load to read from it.
    return Attempt(errCode, kErrorStorage,
                   [&](TEngineCore& core) { core.ReportToReplace().LoadFromStream(*OpenHostStream(stream)); });
}

HRESULT TQVRptEngineVCL::SaveReportToStream(IUnknown* stream, std::int32_t* errCode) {
    return Attempt(errCode, kErrorStorage,
                   [&](TEngineCore& core) { core.Report.WriteToStream(*OpenHostStream(stream), /*withPages=*/true); });
}

HRESULT TQVRptEngineVCL::LoadReportFromURL(BSTR url, std::int32_t* errCode) {
    return Attempt(errCode, kErrorStorage, [&](TEngineCore& core) { core.ReportToReplace().LoadFromURL(WideOf(url)); });
}

HRESULT TQVRptEngineVCL::LoadReportFromHex(BSTR hex, std::int32_t* errCode) {
    // The code is returned as the value instead of going through Attempt, because there are three
    // outcomes. An exception gives the code from ErrorCodeOf, a load that returns false without
    // raising gives kErrorNotLoaded, and a successful load gives kNoError.
    return Give(errCode, [&](TEngineCore& core) {
        // Cleared first, so that a reason left by an earlier call isn't taken for the reason of
        // this one.
        LastError().Message.clear();
        bool loaded = false;
        const TQvErrorCode code =
            ErrorCodeOf(kErrorHexText, [&] { loaded = core.ReportToReplace().LoadFromHexString(TextOf(hex)); });
        return code == kNoError && !loaded ? kErrorNotLoaded : code;
    });
}

HRESULT TQVRptEngineVCL::SaveReportToHex(BSTR* hex) {
    return Give(hex, [](TEngineCore& core) {
        QString text;
        // The returned code is dropped, as this member has nowhere to put it. The text is assigned
        // last, so after a failure the host gets an empty string.
        ErrorCodeOf(kErrorHexText, [&] {
            // The report's own SaveToHexString would keep the reason of a failure to itself.
            TMemoryStream stream;
            core.Report.WriteToStream(stream, /*withPages=*/true);
            // Each byte becomes two upper-case digits: the bytes 10 and 255 give "0AFF".
            text = QString::fromLatin1(stream.Bytes().toHex().toUpper());
        });
        return text;
    });
}

HRESULT TQVRptEngineVCL::SetPostUrl(BSTR postUrl) {
    return Do([&](TEngineCore& core) {
        core.Report.PostUrl = WideOf(postUrl);
        // Setting the address also turns posting on; the host makes no separate call for it.
        core.Report.PostToServer = true;
    });
}

HRESULT TQVRptEngineVCL::Get_ReadOnly(VARIANT_BOOL* value) {
    return Give(value, [](TEngineCore& core) { return core.Report.ReadOnly; });
}

HRESULT TQVRptEngineVCL::Set_ReadOnly(VARIANT_BOOL value) {
    return Do([&](TEngineCore& core) { core.Report.ReadOnly = value != VARIANT_FALSE; });
}

}  // namespace qv
