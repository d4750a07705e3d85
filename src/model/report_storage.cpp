// The places where a template is kept: file, hexadecimal text, blob field and web server.
#include <algorithm>
#include <cctype>

#include "model/control.h"
#include "model/report.h"
#include "model/report_context.h"
#include "platform/data/data_set.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/prompts.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

// Carries the record of a template between a page and the places that keep it. Loading fetches the
// bytes and passes them to LoadFromStream by way of LoadTemplate; saving turns the page into bytes
// and hands them to a file, field, text or server. Save decides on the target in a fixed order:
// the host's handler, the server, the blob field, then the file. After a local save the host can
// be told which cells differ from their loaded text.
constexpr const char* kTemplateExtension = ".qpt";

// The whole record exists before its target is touched.
QByteArray RecordOf(TQvReport& report) {
    TMemoryStream record;
    report.WriteToStream(record, true);
    return record.Bytes();
}

bool LoadTemplate(TQvReport& report, QByteArray bytes) {
    // LoadFromStream looks at this flag before it reads, so it must be set ahead of the call.
    report.IsQptObject = true;
    TMemoryStream record(std::move(bytes));
    return report.LoadFromStream(record);
}

QByteArray BytesOfHex(const TText& text) {
    // An odd last digit is left out: 7 characters give 6 digits and so 3 bytes. The view points
    // into the text and copies nothing.
    const std::string_view digits(text.Bytes().data(), text.Size() / 2 * 2);
    // Checked beforehand because fromHex skips characters that are no hexadecimal digits, which
    // would shift the bytes after them without an error.
    const auto wrong = std::ranges::find_if_not(digits, [](unsigned char digit) { return std::isxdigit(digit); });
    if (wrong != digits.end()) {
        // Rounded down to the start of its pair: a wrong character at offset 5 gives 4, which the
        // message counts as character 5.
        const std::ptrdiff_t pair = (wrong - digits.begin()) / 2 * 2;
        throw EConvertError("十六进制文本第" + TText::Number(pair + 1) + "个字符起的'" + text.Sub(pair, 2) +
                            "'不是有效的十六进制数");
    }
    return QByteArray::fromHex(QByteArray::fromRawData(digits.data(), std::ssize(digits)));
}

bool PostTemplate(TQvReport& report) {
    try {
        report.SaveToURL(report.LoadUrl);
        return true;
    } catch (const std::exception& error) {
        ShowWarning("保存到服务器失败!" + MessageOf(error));
        return false;
    }
}

QString AskFileName() {
    const std::optional<TFileChoice> choice =
        Prompts().ChooseFileToSave({.Caption = "保存QVReport报表",
                                    .FileName = {},
                                    .Filters = {{"QVReport报表文件 (*.qpt)", "*.qpt"}, {"所有文件(*.*)", "*"}}});
    // A cancelled dialog gives an empty name, which SaveLocally reports as not saved.
    if (!choice || choice->FileName.isEmpty()) {
        return {};
    }
    // Another extension is kept and added to: plan.txt becomes plan.txt.qpt.
    return FileExtension(choice->FileName) == kTemplateExtension ? choice->FileName
                                                                 : choice->FileName + kTemplateExtension;
}

bool SaveLocally(TQvReport& report) {
    if (TField* field = report.BlobField.Get()) {
        report.SaveToBlobField(*field);
        field->DataSet().Post();
        return true;
    }
    const QString fileName = report.FileName.isEmpty() ? AskFileName() : report.FileName;
    if (!fileName.isEmpty()) {
        report.SaveToFile(fileName);
    }
    return !fileName.isEmpty();
}

void ReportModifiedCells(TQvReport& report) {
    // By index: the host's handler may change the grid.
    for (int row = 0; row < report.RowCount(); ++row) {
        // GetCell is asked anew at each step, and its null past the last column ends the row.
        for (int column = 0; const TQvReportCell* cell = report.GetCell(row, column); ++column) {
            const TText text = cell->GetText();
            // Cells without a loaded text are passed over. Spaces around the present text do not
            // count as a change, yet the handler gets the text with them. Both texts are copies
            // and outlast a cell that the handler removes.
            if (const std::optional<TText> loaded = cell->LoadedText; loaded && *loaded != text.Trimmed()) {
                report.OnModify(report, row, column, *loaded, text);
            }
        }
    }
}

}  // namespace

void TQvReport::LoadFromFile(const QString& fileName) {
    LoadTemplate(*this, ReadFile(fileName));
    // Set after the load, so a file that cannot be read leaves the earlier name. Clearing the blob
    // field makes the next local save go to this file.
    FileName = fileName;
    BlobField = nullptr;
    ReadOnly = false;
    SetCurReport(this);
    try {
        RegisterDialogDataSets();
    } catch (const std::exception&) {
        // A template opens also when its database cannot be reached.
    }
}

void TQvReport::SaveToFile(const QString& fileName) {
    WriteFile(fileName, RecordOf(*this));
    FileName = fileName;
}

bool TQvReport::LoadFromHexString(const TText& text) {
    return !text.IsEmpty() && LoadTemplate(*this, BytesOfHex(text));
}

bool TQvReport::SaveToHexString(TText& text) {
    TMemoryStream record;
    // On failure the caller's text is left as it was.
    if (!SaveToStream(record)) {
        return false;
    }
    text = TText::FromOwnedBytes(record.Bytes().toHex().toUpper().toStdString());
    return true;
}

void TQvReport::LoadFromBlobField(TField& field) {
    // A null field leaves the page's present content in place.
    if (!field.IsNull()) {
        LoadTemplate(*this, field.AsBytes());
    }
}

void TQvReport::SaveToBlobField(TField& field) {
    const QByteArray record = RecordOf(*this);
    field.DataSet().Edit();
    field.SetBytes(record);
}

void TQvReport::LoadFromURL(const QString& url) {
    const TScopedValue busy(Busy, true);
    // Noted before the request, so the address stays even if the download fails; Save and
    // PostTemplate use it.
    LoadUrl = url;
    LoadTemplate(*this, HttpGet(url));
}

void TQvReport::SaveToURL(const QString& url) {
    if (PostUrl.isEmpty()) {
        throw EError("请指定PostUrl地址!");
    }
    TMemoryStream record(RecordOf(*this));
    // The name comes from a URL and may be encoded already.
    const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(LastUrlPart(url).toUtf8()));
    // Decoding first keeps a name such as a%20b from being encoded twice, as a%2520b.
    HttpPostStream(record, PostUrl, EncodeQueryValue(name));
}

bool TQvReport::Save() {
    bool handled = false;
    if (OnReportSave) {
        OnReportSave(*this, handled);
    }
    if (handled) {
        return true;
    }
    if (PostToServer && !LoadUrl.isEmpty()) {
        return PostTemplate(*this);
    }
    // A read-only page counts as saved without being written, unless it has a blob field, which is
    // still updated.
    if (ReadOnly && !BlobField.Get()) {
        return true;  // kept as it is, as asked
    }
    const bool saved = SaveLocally(*this);
    if (saved && OnModify) {
        ReportModifiedCells(*this);
    }
    return saved;
}

}  // namespace qv
