// The document that the RTF export builds. Its body is kept in memory, because the font and colour tables come first
// in the file and are complete only at the end.
#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

#include "export/export_scale.h"
#include "export/first_use_table.h"
#include "model/line.h"

class QImage;

namespace qv {

class TRtfDocument {
public:
    explicit TRtfDocument(TExportScale scale) : FScale(scale) {}

    void AddPageBreak();
    /// A frame at this place, in page pixels, with its top taken from the page's top margin: the rows, too, start at
    /// the document's own margin.
    void AddPicture(const TRect& rect, const QImage& image);
    /// One table row per row, with one table cell per cell and its lines.
    void AddTable(const std::vector<const TQvReportLine*>& rows);
    /// One paragraph per row, with one tab stop per cell.
    void AddParagraphs(const std::vector<const TQvReportLine*>& rows);

    void SaveToStream(TStream& stream) const;

private:
    struct TCharFormat {
        int Font = -1;
        int HalfPoints = -1;
        TFontStyles Style = 0;
        int Color = -1;
    };

    static QByteArray FormatChange(const TCharFormat& from, const TCharFormat& to);
    TCharFormat FormatOf(const TQvReportCell& cell);
    void AddTableRow(const TQvReportLine& row);
    void AddParagraph(const TQvReportLine& row);
    /// The cell's lines as the page draws them; their colours join the colour table.
    QByteArray CellBorders(const TQvReportCell& cell);
    QByteArray XWord(const char* word, int x) const;
    QByteArray FontTable() const;
    QByteArray ColorTable() const;

    TExportScale FScale;
    QByteArray FBody;
    TFirstUseTable<QString> FFonts;
    TFirstUseTable<TColor> FColors;
};

}  // namespace qv
