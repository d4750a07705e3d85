/*
 * Keeps the settings of a PDF file and runs its generation. FGeneration is the state that decides
 * what is allowed: RequireIdle refuses the changes it guards while it is set, and Generation()
 * raises while it is null. BeginDoc creates it with a first page, NewPage closes one page and adds
 * the next, and EndDoc closes the last page, saves and releases it.
 */
#include "pdf/document.h"

#include <utility>

#include "pdf/generation.h"
#include "pdf/page.h"
#include "pdf/pdf_error.h"
#include "platform/prompts.h"

namespace qv {

TPDFDocument::TPDFDocument() = default;
TPDFDocument::~TPDFDocument() = default;

void TPDFDocument::SetFileName(const QString& name) {
    RequireIdle(pdf_message::kInProgress);
    FFileName = name;
}

void TPDFDocument::SetOnePass(bool onePass) {
    RequireIdle(pdf_message::kInProgress);
    FOnePass = onePass;
}

void TPDFDocument::SetEmulateStandardFont(bool emulate) {
    // Setting the present value again is accepted even during a generation; only a real change
    // needs an idle document.
    if (emulate != FEmulateStandardFont) {
        RequireIdle(pdf_message::kCannotChange);
        FEmulateStandardFont = emulate;
    }
}

void TPDFDocument::SetReferenceDC(int pixelsPerInch) {
    RequireIdle(pdf_message::kInProgress);
    FReferenceDpi = pixelsPerInch;
}

void TPDFDocument::SetProtectionEnabled(bool enabled) {
    RequireIdle(pdf_message::kInProgress);
    FProtectionEnabled = enabled;
}

void TPDFDocument::SetProtectionOptions(TPDFCtiptoOptions options) {
    RequireIdle(pdf_message::kInProgress);
    FProtection.Options = options;
}

void TPDFDocument::SetOwnerPassword(const TText& password) {
    RequireIdle(pdf_message::kInProgress);
    FProtection.OwnerPassword = password.Bytes();
}

void TPDFDocument::SetUserPassword(const TText& password) {
    RequireIdle(pdf_message::kInProgress);
    FProtection.UserPassword = password.Bytes();
}

void TPDFDocument::SetProtectionKeyLength(TPDFKeyLength length) {
    if (length == FProtection.KeyLength) {
        return;
    }
    RequireIdle(pdf_message::kCannotChange);
    FProtection.KeyLength = length;
    // Only v13 is raised, so a document already at v15 keeps its version.
    if (length == kl128 && FVersion == v13) {
        FVersion = v14;
    }
}

void TPDFDocument::SetVersion(TPDFVersion version) {
    FVersion = version;
    // Going back to v13 shortens the key to 40 bits. A later change to v14 does not bring the
    // 128-bit key back.
    if (version == v13) {
        FProtection.KeyLength = kl40;
    }
}

void TPDFDocument::BeginDoc() {
    RequireIdle(pdf_message::kInProgress);
    // The security takes the same identifier as the generation, so it is worked out once, before
    // both.
    const std::string fileId = CalcFileID();
    std::optional<TPDFSecurity> security;
    if (FProtectionEnabled) {
        security.emplace(FProtection, fileId);
    }
    FGeneration = std::make_unique<TPDFGeneration>(*this, fileId, std::move(security));
    FAborted = false;
    AddPage();
}

void TPDFDocument::NewPage() {
    ClosePage();
    AddPage();
}

void TPDFDocument::EndDoc() {
    // Read before the generation is released, since WritesToFile() belongs to it. Outside the try
    // block, a call without a generation raises kNotActivated instead of running into Abort.
    const bool launch = Generation().WritesToFile() && AutoLaunch;
    try {
        ClosePage();
        FGeneration->SaveDocument();
    } catch (...) {
        Abort();
        throw;
    }
    FGeneration.reset();
    if (launch) {
        // The file is complete whether or not a program opens it.
        OpenDocument(FFileName);
    }
}

void TPDFDocument::Abort() {
    if (!IsGenerating()) {
        throw TPDFException(pdf_message::kNotActivated);
    }
    FGeneration.reset();
    FAborted = true;
}

// Outside a generation this returns null, where the accessors below raise.
TCanvas* TPDFDocument::GetCanvas() {
    return IsGenerating() ? CurrentPage().GetCanvas() : nullptr;
}

TPDFPage& TPDFDocument::CurrentPage() {
    const TPDFPages& pages = Generation().Pages;
    // The last page is the current one. BeginDoc adds a page at once, so the index is not negative
    // afterwards.
    return pages.Items(pages.Count() - 1);
}

TPDFPages& TPDFDocument::Watermarks() {
    return Generation().Watermarks;
}

TPDFFonts& TPDFDocument::Fonts() {
    return Generation().Fonts;
}

TPDFImages& TPDFDocument::Images() {
    return Generation().Images;
}

TPDFOutlines& TPDFDocument::Outlines() {
    return Generation().Outlines;
}

TPDFAcroForm& TPDFDocument::AcroForm() {
    return Generation().AcroForm;
}

TPDFNameTrees& TPDFDocument::Names() {
    return Generation().Names;
}

TPDFObjectWriter& TPDFDocument::Writer() {
    return Generation().Writer;
}

int TPDFDocument::PageTreeNumber() {
    return Generation().PageTreeNumber;
}

int TPDFDocument::AddImage(const QImage& bitmap, const TPDFImageOptions& options) {
    const int index = Images().Add(bitmap, options);
    if (options.SoftMaskIndex) {
        // Soft masks came with PDF 1.4. Images() has already raised if there is no generation, so
        // FGeneration can be used directly.
        FGeneration->RequireVersion(v14);
    }
    return index;
}

void TPDFDocument::RegisterAction(std::shared_ptr<TPDFAction> action) {
    Generation().Actions.Add(std::move(action));
}

void TPDFDocument::SetOpenAction(std::shared_ptr<TPDFAction> action) {
    // Registers a copy of the pointer first, because the next line moves it away.
    RegisterAction(action);
    FGeneration->OpenAction = std::move(action);
}

TPDFGeneration& TPDFDocument::Generation() {
    if (!FGeneration) {
        throw TPDFException(pdf_message::kNotActivated);
    }
    return *FGeneration;
}

void TPDFDocument::RequireIdle(const char* message) const {
    if (IsGenerating()) {
        throw TPDFException(message);
    }
}

std::string TPDFDocument::CalcFileID() const {
    // The time counts to the millisecond, so the same file name gives another identifier at
    // another moment.
    return MD5Buffer(FFileName.toStdString() + FormatDateTime("ddd dd-mm-yyyy hh:nn:ss.zzz", Now()).Bytes());
}

void TPDFDocument::ClosePage() {
    TPDFPage& page = CurrentPage();
    page.Finish();
    // EndDoc comes through here too, so in one-pass mode the last page is written before
    // SaveDocument runs.
    if (FOnePass) {
        page.Save();
    }
}

void TPDFDocument::AddPage() {
    FGeneration->Pages.Add().CreateCanvas();
}

}  // namespace qv
