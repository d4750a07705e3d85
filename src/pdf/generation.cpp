/*
 * Holds the state of one PDF output run and writes the closing parts of the file. The constructor
 * picks the output, a file or memory for a receiver stream, and writes the header. SaveDocument
 * then writes the remaining objects, passing on the object numbers that the catalog and trailer
 * refer to, and Deliver hands over the result. A version required along the way is patched into
 * the header at the end.
 */
#include "pdf/generation.h"

#include <algorithm>
#include <utility>

#include <QByteArray>

#include "pdf/document.h"
#include "pdf/page.h"
#include "pdf/syntax.h"

namespace qv {
namespace {

/// Bytes above 127 tell file transfer programs that the file is not text.
constexpr std::string_view kBinaryComment = "%\xD2\xE5\xD1\xF2";
constexpr char kProducer[] = "QVReport 1.x";
constexpr char kHeaderStart[] = "%PDF-1.";

// Indexed directly by the document's setting, as is kPageModes, so the order has to match the
// values of the enumerations.
constexpr const char* kPageLayouts[] = {"SinglePage", "OneColumn", "TwoColumnLeft", "TwoColumnRight"};
constexpr const char* kPageModes[] = {"UseNone", "UseOutlines", "UseThumbs", "FullScreen"};
constexpr std::pair<TViewerPreference, const char*> kViewerPreferences[] = {
    {vpHideToolBar, "/HideToolbar true"},   {vpHideMenuBar, "/HideMenubar true"},
    {vpHideWindowUI, "/HideWindowUI true"}, {vpFitWindow, "/FitWindow true"},
    {vpCenterWindow, "/CenterWindow true"},
};

}  // namespace

// With a receiver no file is opened and the output collects in FMemory. Writer binds to one of the
// two, so both have to be constructed before it. The number of the page tree is reserved here,
// which lets other objects refer to the tree before it is written.
TPDFGeneration::TPDFGeneration(TPDFDocument& document, std::string fileId, std::optional<TPDFSecurity> security)
    : FDocument(document),
      FHeaderVersion(document.Version()),
      FRequiredVersion(FHeaderVersion),
      FFileId(std::move(fileId)),
      FReceiver(document.OutputStream),
      FFile(FReceiver ? nullptr : std::make_unique<TSafeFileStream>(document.FileName())),
      Writer(FFile ? static_cast<TStream&>(*FFile) : FMemory, std::move(security)),
      PageTreeNumber(Writer.NewObjectNumber()),
      Fonts(document),
      Images(document),
      Actions(Writer),
      Pages(document, TPDFPageKind::Ordinary),
      Watermarks(document, TPDFPageKind::Form) {
    Writer.WriteLine(kHeaderStart + std::to_string(FHeaderVersion));
    Writer.WriteLine(kBinaryComment);
}

// The order matters: actions are registered and chained before Actions.Save, the catalog needs the
// numbers of outlines and form, and fonts follow the pages, whose glyphs decide what a subset
// holds. The trailer comes after the last object because the cross-reference table has to cover
// them all.
void TPDFGeneration::SaveDocument() {
    const int info = SaveDocInfo();
    Outlines.RegisterActions(Actions);
    Actions.AddChainedActions();
    Watermarks.Save();
    SavePageTree();
    // In one-pass mode pages and images are not written here.
    if (!FDocument.OnePass()) {
        Pages.Save();
    }
    Actions.Save();
    const int outlines = Outlines.Save(Writer, FDocument.Version() == v14);
    const int form = AcroForm.Save(Writer);
    Names.SaveNamedDests(Writer, Pages);
    Names.SaveEmbeddedFiles(Writer);
    const int catalog = SaveCatalog(outlines, form);
    const int encryption = Writer.SaveEncryptionDictionary();
    Fonts.Save(Writer);
    if (!FDocument.OnePass()) {
        Images.Save(Writer);
    }
    SaveTrailer(catalog, info, encryption);
    Deliver();
}

int TPDFGeneration::SaveDocInfo() {
    const TPDFDocInfo& info = FDocument.DocumentInfo;
    const std::pair<std::string, TText> entries[] = {
        {"/Creator ", info.Creator},   {"/CreationDate ", "D:" + FormatDateTime("yyyymmddhhnnss", info.CreationDate)},
        {"/Producer ", kProducer},     {"/Author ", info.Author},
        {"/Title ", info.Title},       {"/Subject ", info.Subject},
        {"/Keywords ", info.Keywords},
    };
    const int number = Writer.StartObject();
    for (const auto& [key, value] : entries) {
        Writer.WriteLine(key + Writer.LiteralString(value.Bytes()));
    }
    Writer.CloseObject();
    return number;
}

// The tree is flat: every page is a direct child of the one node, so /Count equals the number of
// kids. Each page must have its object number by now.
void TPDFGeneration::SavePageTree() {
    Writer.StartObject(PageTreeNumber);
    Writer.WriteLine("/Type /Pages");
    Writer.WriteLine("/Kids [");
    for (int i = 0; i < Pages.Count(); ++i) {
        Writer.WriteLine(PDFReference(Pages.Items(i).ObjectNumber()));
    }
    Writer.WriteLine("]");
    Writer.WriteLine("/Count " + std::to_string(Pages.Count()));
    Writer.CloseObject();
}

int TPDFGeneration::SaveCatalog(int outlines, int form) {
    const int number = Writer.StartObject();
    // Only the number is reserved here. The dictionary is an object of its own and can be written
    // only after the catalog is closed.
    const int names = Names.IsEmpty() ? 0 : Writer.NewObjectNumber();
    Writer.WriteLine("/Type /Catalog");
    Writer.WriteReference(" /Pages", PageTreeNumber);
    SaveViewerSettings();
    // Number 0 stands for an absent object, here and in the three entries below.
    Writer.WriteOptionalReference("/OpenAction", OpenAction ? OpenAction->ObjectNumber() : 0);
    Writer.WriteOptionalReference("/Outlines", outlines);
    Writer.WriteOptionalReference("/AcroForm", form);
    Writer.WriteOptionalReference("/Names", names);
    Writer.CloseObject();
    if (names != 0) {
        Names.SaveDictionary(Writer, names);
    }
    return number;
}

void TPDFGeneration::SaveViewerSettings() {
    Writer.WriteLine(std::string("/PageLayout /") + kPageLayouts[FDocument.PageLayout]);
    // Without any preference set, the whole dictionary is left out.
    if (FDocument.ViewerPreferences) {
        Writer.WriteLine("/ViewerPreferences <<");
        for (const auto& [preference, entry] : kViewerPreferences) {
            if (FDocument.ViewerPreferences.testFlag(preference)) {
                Writer.WriteLine(entry);
            }
        }
        Writer.WriteLine(">>");
    }
    Writer.WriteLine(std::string("/PageMode /") + kPageModes[FDocument.PageMode]);
}

void TPDFGeneration::SaveTrailer(int catalog, int info, int encryption) {
    // The table is written before the trailer, and its position is kept for startxref, where
    // readers begin.
    const std::int64_t xref = Writer.SaveXRef();
    const std::string id = '<' + QByteArray::fromStdString(FFileId).toHex().toStdString() + '>';
    Writer.WriteLine("trailer");
    Writer.WriteLine("<<");
    // Object 0, the head of the free list, counts too: 12 objects give a size of 13.
    Writer.WriteLine("/Size " + std::to_string(Writer.ObjectCount() + 1));
    Writer.WriteReference("/Root", catalog);
    Writer.WriteReference("/Info", info);
    Writer.WriteOptionalReference("/Encrypt", encryption);
    // The first half identifies the original file and the second its latest revision; for a newly
    // written file they are equal.
    Writer.WriteLine("/ID [" + id + id + ']');
    Writer.WriteLine(">>");
    Writer.WriteLine("startxref");
    Writer.WriteLine(std::to_string(xref));
    Writer.WriteLine("%%EOF");
}

// Only ever raises the version. The header is left alone until UpdateHeaderVersion.
void TPDFGeneration::RequireVersion(TPDFVersion version) {
    FRequiredVersion = std::max(FRequiredVersion, version);
}

// The header has one digit for the minor version, so the offsets behind it stay as they are.
void TPDFGeneration::UpdateHeaderVersion() {
    if (FRequiredVersion == FHeaderVersion) {
        return;
    }
    TStream& output = FFile ? static_cast<TStream&>(*FFile) : FMemory;
    const std::int64_t end = output.Position();
    // The digit stands right behind the 7 characters of kHeaderStart, so one byte at offset 7 is
    // overwritten. The position then goes back to the end.
    output.Seek(static_cast<std::int64_t>(std::string_view(kHeaderStart).size()));
    output.WriteBytes(std::to_string(FRequiredVersion));
    output.Seek(end);
    FHeaderVersion = FRequiredVersion;
}

// Flushing first brings buffered output into the stream, so the end position is right when the
// header is patched. Patching has to come before the commit or the copy to the receiver, which
// gets the document in a single write.
void TPDFGeneration::Deliver() {
    Writer.Flush();
    UpdateHeaderVersion();
    if (FFile) {
        FFile->Commit();
    } else {
        FReceiver->WriteBytes(FMemory.View());
    }
}

}  // namespace qv
