// Everything that belongs to one file while TPDFDocument generates it, and the writing of that file's tail. Destroying
// it before SaveDocument has succeeded leaves nothing behind.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pdf/acro_form.h"
#include "pdf/annotations.h"
#include "pdf/document.h"
#include "pdf/fonts/fonts.h"
#include "pdf/images.h"
#include "pdf/name_trees.h"
#include "pdf/object_writer.h"
#include "pdf/outlines.h"
#include "pdf/page_list.h"
#include "platform/files.h"
#include "platform/stream.h"

namespace qv {

class TPDFGeneration {
public:
    /// Opens the output and writes the header. `fileId` is 16 bytes.
    TPDFGeneration(TPDFDocument& document, std::string fileId, std::optional<TPDFSecurity> security);

    /// Writes all that is pending and hands the file over.
    void SaveDocument();
    /// For what the file holds; the header, written first, is brought up to date at the end.
    void RequireVersion(TPDFVersion version);
    bool WritesToFile() const { return FFile != nullptr; }

private:
    int SaveDocInfo();
    void SavePageTree();
    /// Returns the catalog's number.
    int SaveCatalog(int outlines, int form);
    void SaveViewerSettings();
    void SaveTrailer(int catalog, int info, int encryption);
    void UpdateHeaderVersion();
    void Deliver();

    const TPDFDocument& FDocument;
    TPDFVersion FHeaderVersion;
    TPDFVersion FRequiredVersion;
    std::string FFileId;
    TStream* FReceiver;
    std::unique_ptr<TSafeFileStream> FFile;
    TMemoryStream FMemory;

public:
    // After the streams, which must outlive the writer.
    TPDFObjectWriter Writer;
    const int PageTreeNumber;
    TPDFFonts Fonts;
    TPDFImages Images;
    TPDFActions Actions;
    TPDFPages Pages;
    TPDFPages Watermarks;
    TPDFOutlines Outlines;
    TPDFAcroForm AcroForm;
    TPDFNameTrees Names;
    std::shared_ptr<TPDFAction> OpenAction;
};

}  // namespace qv
