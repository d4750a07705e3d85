// A PDF file under construction. Set the properties, call BeginDoc, draw on each page (through its canvas or its own
// operations) with NewPage in between, and finish with EndDoc or Abort. One document can make many files in turn.
//
// Everything that belongs to one file (pages, fonts, images, ...) lives from BeginDoc to the end of that generation.
// The file appears under its name only once it is complete.
#pragma once

#include <memory>
#include <string>

#include <QFlags>
#include <QString>
#include <QStringList>

#include "pdf/security.h"
#include "platform/date_time.h"
#include "platform/graphics/font.h"
#include "platform/text.h"

class QImage;

namespace qv {

class TCanvas;
class TPDFAcroForm;
class TPDFAction;
class TPDFFonts;
class TPDFGeneration;
class TPDFImages;
class TPDFNameTrees;
class TPDFObjectWriter;
class TPDFOutlines;
class TPDFPage;
class TPDFPages;
class TStream;

struct TPDFImageOptions;

enum TCompressionType { ctNone, ctFlate };
enum TPageLayout { plSinglePage, plOneColumn, plTwoColumnLeft, plTwoColumnRight };
enum TPageMode { pmUseNone, pmUseOutlines, pmUseThumbs, pmFullScreen };
enum TPDFVersion { v13 = 3, v14, v15, v16 };

enum TViewerPreference {
    vpHideToolBar = 1,
    vpHideMenuBar = 2,
    vpHideWindowUI = 4,
    vpFitWindow = 8,
    vpCenterWindow = 16
};
using TViewerPreferences = QFlags<TViewerPreference>;

struct TPDFDocInfo {
    TText Author = "Windows 9x/NT/2000/XP User";
    TText Creator = "QVReport PDF Lib";
    TText Keywords = "QVReport";
    TText Subject = "None";
    TText Title = "No Title";
    TDateTime CreationDate = Now();
};

/// Raises TPDFException when an operation or a setter is used in the wrong state, and EStreamError for the output.
class TPDFDocument {
public:
    TPDFDocument();
    ~TPDFDocument();

    /// Opens the finished file with its program.
    bool AutoLaunch = false;
    /// Of page content; fonts and images are always compressed.
    TCompressionType Compression = ctNone;
    TPDFDocInfo DocumentInfo;
    TPageLayout PageLayout = plSinglePage;
    TPageMode PageMode = pmUseNone;
    TViewerPreferences ViewerPreferences;
    /// Installed families that are referred to by name only.
    QStringList NonEmbeddedFont;
    int JPEGQuality = 80;
    /// Caller units per inch, for the pages that are added from now on.
    int Resolution = 72;
    /// Words that begin like a URL become links.
    bool AutoCreateURL = true;
    bool EMFImageAsJpeg = false;
    /// Receives the finished file in place of FileName. Not owned; read by BeginDoc.
    TStream* OutputStream = nullptr;

    // These cannot change while a file is being generated.
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& name);
    /// Writes each page as soon as the next one begins.
    bool OnePass() const { return FOnePass; }
    void SetOnePass(bool onePass);
    /// Arial, Times New Roman and Courier New are written as their standard look-alikes, without embedding.
    bool EmulateStandardFont() const { return FEmulateStandardFont; }
    void SetEmulateStandardFont(bool emulate);
    /// The resolution of the device in whose pixels page canvases count.
    int ReferenceDpi() const { return FReferenceDpi; }
    void SetReferenceDC(int pixelsPerInch = kScreenDpi);
    void SetProtectionEnabled(bool enabled);
    void SetProtectionOptions(TPDFCtiptoOptions options);
    void SetOwnerPassword(const TText& password);
    void SetUserPassword(const TText& password);

    // A 128-bit key needs version 1.4: setting either adjusts the other.
    TPDFKeyLength ProtectionKeyLength() const { return FProtection.KeyLength; }
    void SetProtectionKeyLength(TPDFKeyLength length);
    TPDFVersion Version() const { return FVersion; }
    void SetVersion(TPDFVersion version);

    /// Starts the file with one A4 page.
    void BeginDoc();
    void NewPage();
    /// A failure aborts the generation.
    void EndDoc();
    /// Drops all that was written; a file that had the name before stays as it was.
    void Abort();
    bool IsGenerating() const { return FGeneration != nullptr; }
    bool IsAborted() const { return FAborted; }

    /// The canvas of the current page; none outside a generation.
    TCanvas* GetCanvas();

    // The contents of the running generation.
    TPDFPage& CurrentPage();
    /// Form pages that ordinary pages can name as their watermark.
    TPDFPages& Watermarks();
    TPDFFonts& Fonts();
    TPDFImages& Images();
    TPDFOutlines& Outlines();
    TPDFAcroForm& AcroForm();
    TPDFNameTrees& Names();
    TPDFObjectWriter& Writer();
    int PageTreeNumber();
    /// Returns the index for TPDFPage::ShowImage.
    int AddImage(const QImage& bitmap, const TPDFImageOptions& options);
    void RegisterAction(std::shared_ptr<TPDFAction> action);
    void SetOpenAction(std::shared_ptr<TPDFAction> action);

private:
    TPDFGeneration& Generation();
    void RequireIdle(const char* message) const;
    std::string CalcFileID() const;
    void ClosePage();
    void AddPage();

    QString FFileName;
    bool FOnePass = false;
    bool FEmulateStandardFont = false;
    int FReferenceDpi = kScreenDpi;
    bool FProtectionEnabled = false;
    TPDFProtection FProtection;
    TPDFVersion FVersion = v13;
    bool FAborted = false;
    std::unique_ptr<TPDFGeneration> FGeneration;
};

}  // namespace qv
