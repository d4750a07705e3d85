#include "pdf/name_trees.h"

#include <algorithm>
#include <cmath>

#include <QFileInfo>

#include "pdf/deflate.h"
#include "pdf/object_writer.h"
#include "pdf/page.h"
#include "pdf/syntax.h"
#include "platform/files.h"
#include "platform/text.h"

namespace qv {
namespace {

/// Ends the open tree object with its /Names array. The values take consecutive object numbers; returns the first.
template <typename TRecord>
int CloseTree(TPDFObjectWriter& writer, const std::vector<TRecord>& records, std::string TRecord::*key) {
    const int first = writer.ObjectCount() + 1;
    writer.Write("/Names [");
    for (const TRecord& record : records) {
        writer.Write(' ' + writer.LiteralString(record.*key) + ' ' + PDFReference(writer.NewObjectNumber()));
    }
    writer.WriteLine("]");
    writer.CloseObject();
    return first;
}

void SaveEmbeddedFile(TPDFObjectWriter& writer, const QString& path, int specificationNumber) {
    const std::string content = ReadFile(path).toStdString();
    const std::string packed = Deflate(content, TDeflateLevel::Best);
    const int stream = writer.StartObject();
    writer.WriteLine("/Filter /FlateDecode /Length " + std::to_string(packed.size()));
    writer.WriteLine("/Params <</Size " + std::to_string(content.size()) + ">>");
    writer.CloseStreamObject(packed);

    writer.StartObject(specificationNumber);
    writer.WriteLine("/Type /Filespec /F " + writer.LiteralString(TText(QFileInfo(path).fileName()).Bytes()));
    writer.WriteLine("/EF <</F " + PDFReference(stream) + " >>");
    writer.CloseObject();
}

}  // namespace

void TPDFNameTrees::SaveNamedDests(TPDFObjectWriter& writer, const TPDFPages& pages) {
    if (NamedDests.empty()) {
        return;
    }
    std::ranges::stable_sort(NamedDests, {}, &TNamedDestRecord::Name);
    FDestsRoot = writer.StartObject();
    writer.WriteLine("/Limits [ " + writer.LiteralString(NamedDests.front().Name) + ' ');
    writer.WriteLine(' ' + writer.LiteralString(NamedDests.back().Name) + " ]");
    int number = CloseTree(writer, NamedDests, &TNamedDestRecord::Name);
    for (const TNamedDestRecord& destination : NamedDests) {
        TPDFPage& page = pages.Items(destination.PageIndex);
        writer.StartObject(number++);
        writer.WriteLine("/D [" + PDFReference(page.ObjectNumber()) + " /FitH " +
                         FormatPDFFloat(std::nearbyint(page.ToPdfY(destination.Top))) + ']');
        writer.CloseObject();
    }
}

void TPDFNameTrees::SaveEmbeddedFiles(TPDFObjectWriter& writer) {
    if (EmbeddedFiles.empty()) {
        return;
    }
    std::ranges::stable_sort(EmbeddedFiles, {}, &TEmbedFileRecord::Title);
    FFilesRoot = writer.StartObject();
    int number = CloseTree(writer, EmbeddedFiles, &TEmbedFileRecord::Title);
    for (const TEmbedFileRecord& file : EmbeddedFiles) {
        SaveEmbeddedFile(writer, file.Path, number++);
    }
}

void TPDFNameTrees::SaveDictionary(TPDFObjectWriter& writer, int objectNumber) {
    const int scriptsRoot = JSFunctions.empty() ? 0 : writer.NewObjectNumber();
    writer.StartObject(objectNumber);
    writer.WriteOptionalReference("/Dests", FDestsRoot);
    writer.WriteOptionalReference("/JavaScript", scriptsRoot);
    writer.WriteOptionalReference("/EmbeddedFiles", FFilesRoot);
    writer.CloseObject();
    if (scriptsRoot != 0) {
        SaveJavaScript(writer, scriptsRoot);
    }
}

void TPDFNameTrees::SaveJavaScript(TPDFObjectWriter& writer, int treeNumber) {
    // Viewers search a name tree by halving it.
    std::ranges::stable_sort(JSFunctions, {}, &TPDFJSFunction::Name);
    writer.StartObject(treeNumber);
    int number = CloseTree(writer, JSFunctions, &TPDFJSFunction::Name);
    for (const TPDFJSFunction& function : JSFunctions) {
        writer.StartObject(number++);
        const std::string source = "function " + function.Name + '(' + function.Parameters + "){" + function.Body + '}';
        writer.WriteLine("/S /JavaScript /JS " + writer.LiteralString(source) + ' ');
        writer.CloseObject();
    }
}

}  // namespace qv
