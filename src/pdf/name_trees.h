// What the names dictionary of a document holds: named destinations, embedded files and document JavaScript.
#pragma once

#include <string>
#include <vector>

#include <QString>

namespace qv {

class TPDFObjectWriter;
class TPDFPages;

struct TNamedDestRecord {
    std::string Name;
    int PageIndex = 0;
    /// In caller units.
    double Top = 0;
};

struct TEmbedFileRecord {
    std::string Title;
    /// Read when the document ends.
    QString Path;
};

struct TPDFJSFunction {
    std::string Name;
    std::string Parameters;
    std::string Body;
};
using TPDFJSFList = std::vector<TPDFJSFunction>;

class TPDFNameTrees {
public:
    bool IsEmpty() const { return NamedDests.empty() && EmbeddedFiles.empty() && JSFunctions.empty(); }

    void SaveNamedDests(TPDFObjectWriter& writer, const TPDFPages& pages);
    void SaveEmbeddedFiles(TPDFObjectWriter& writer);
    /// Writes the names dictionary and the JavaScript tree. Comes after the two above.
    void SaveDictionary(TPDFObjectWriter& writer, int objectNumber);

    std::vector<TNamedDestRecord> NamedDests;
    std::vector<TEmbedFileRecord> EmbeddedFiles;
    TPDFJSFList JSFunctions;

private:
    void SaveJavaScript(TPDFObjectWriter& writer, int treeNumber);

    int FDestsRoot = 0;
    int FFilesRoot = 0;
};

}  // namespace qv
