#include "export/registration.h"

#include "export/export_manager.h"
#include "export/pdf/export_pdf.h"
#include "export/xls/export_xls.h"

namespace qv {

void RegisterExports() {
    // Menus and file filters show the formats in this order: XLS, Office HTML, PDF, HTML, RTF, JPEG, BMP.
    TQVExportManager& formats = ExportManager();
    formats.RegisterExport("Excel文件(*.xls)", "*.xls", CreateExport<TQVExportXls>);
    formats.RegisterExport("html文件(Office)(*.html)", "*.html;*.xls", CreateExport<TQVExportHtml2>);
    formats.RegisterExport("PDF文件(*.pdf)", "*.pdf", CreateExport<TQVExportPDF>);
}

}  // namespace qv
