// Turns the pages and styles of a positioned HTML export into its documents and style sheets. It borrows everything.
#pragma once

#include <span>

#include <QString>

#include "export/html/html_options.h"
#include "export/html/page.h"
#include "export/html/site.h"
#include "export/html/styles.h"

namespace qv {

class THNavigatorBar;

class THSiteWriter {
public:
    /// There must be at least one page.
    THSiteWriter(const THtmlExportOptions& options, const THSite& site, const THStyleList& styles,
                 std::span<const THPage> pages, QString title);

    /// Writes the main document to the stream and everything else into the site's folder.
    void Write(TStream& mainFile) const;

private:
    struct TBarPlace {
        int Left;
        int Width;
    };

    bool HasStyleSheet() const { return !FStyles.IsEmpty(); }
    bool HasPrintSheet() const { return HasStyleSheet() && FOptions.Navigator.HasPosition(); }
    void WriteStyleSheets() const;
    void WriteSingleDocument(TStream& mainFile) const;
    void WritePageDocuments(TStream& mainFile) const;
    void WriteFrameset(TStream& mainFile) const;

    QString Head(THPlace place) const;
    QString PageDocument(const THPage& page, THPlace place, const THNavigatorBar* bar) const;
    QString Frameset() const;
    TBarPlace BarPlace() const;

    const THtmlExportOptions& FOptions;
    const THSite& FSite;
    const THStyleList& FStyles;
    std::span<const THPage> FPages;
    QString FTitle;
};

}  // namespace qv
