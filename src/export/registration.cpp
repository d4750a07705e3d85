/*
 * Lists the export formats with their caption, file patterns and creating function. The functions
 * are handed over, not called, so no filter is built here.
 */
#include "export/registration.h"

#include "export/export_manager.h"
#include "export/html/export_html.h"
#include "export/image/export_image.h"
#include "export/pdf/export_pdf.h"
#include "export/rtf/export_rtf.h"
#include "export/xls/export_xls.h"

namespace qv {

void RegisterExports() {
    // Menus and file filters show the formats in this order.
    TQVExportManager& formats = ExportManager();
    formats.RegisterExport("Excel文件(*.xls)", "*.xls", CreateExport<TQVExportXls>);
    // A pattern does not identify a format: "*.xls" also belongs to the first entry and "*.html"
    // to the fourth.
    formats.RegisterExport("html文件(Office)(*.html)", "*.html;*.xls", CreateExport<TQVExportHtml2>);
    formats.RegisterExport("PDF文件(*.pdf)", "*.pdf", CreateExport<TQVExportPDF>);
    formats.RegisterExport("HTML文档(*.html)", "*.html", CreateExport<TQvHTML2Export>);
    formats.RegisterExport("Word RTF文档(*.rtf)", "*.rtf", CreateExport<TQVExportRTF>);
    formats.RegisterExport("Jpeg图像(*.jpeg)", "*.jpeg", CreateExport<TQVExportJpeg>);
    formats.RegisterExport("Bmp图片(*.bmp)", "*.bmp", CreateExport<TQVExportBmp>);
}

}  // namespace qv
