#include "server/viewer_control.h"

#include "server/control_object.h"

namespace qv {
namespace {

class TQvWebClientView final : public TControlObject<IQvWebClientView, IQvWebClientViewEvents> {
public:
    TQvWebClientView() : TControlObject(CLSID_QvWebClientView) {}

    HRESULT Get_DoubleBuffered(VARIANT_BOOL* value) override { return ReadForm(value, &TControlForm::DoubleBuffered); }
    HRESULT Set_DoubleBuffered(VARIANT_BOOL value) override {
        return SetFormField(&TControlForm::DoubleBuffered, value);
    }

    // The control has no preview or tool bar.
    HRESULT Get_RepFileName(BSTR*) override { return E_NOTIMPL; }
    HRESULT Set_RepFileName(BSTR) override { return E_NOTIMPL; }
    HRESULT OpenRepFromFile(BSTR, VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT OpenRepFromURL(BSTR, VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT Get_URL(BSTR*) override { return E_NOTIMPL; }
    HRESULT Set_URL(BSTR) override { return E_NOTIMPL; }
    HRESULT ShowDesigner() override { return E_NOTIMPL; }
    HRESULT Get_ToolBarVisible(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT Set_ToolBarVisible(VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT ShowOpenDlg() override { return E_NOTIMPL; }
    HRESULT ShowSaveDlg() override { return E_NOTIMPL; }
    HRESULT ShowPageSetDlg() override { return E_NOTIMPL; }
    HRESULT EditCurPage() override { return E_NOTIMPL; }
    HRESULT ShowExportToExcelDlg() override { return E_NOTIMPL; }
    HRESULT ShowPrintDlg() override { return E_NOTIMPL; }
    HRESULT PrintReport() override { return E_NOTIMPL; }
    HRESULT PrintCurPage() override { return E_NOTIMPL; }
    HRESULT StopPrepare() override { return E_NOTIMPL; }
    HRESULT SetToPageSize() override { return E_NOTIMPL; }
    HRESULT ZoomIn() override { return E_NOTIMPL; }
    HRESULT ZoomOut() override { return E_NOTIMPL; }
    HRESULT GotoPage(std::int32_t) override { return E_NOTIMPL; }
    HRESULT GotoNextPage() override { return E_NOTIMPL; }
    HRESULT GotoPriorPage() override { return E_NOTIMPL; }
    HRESULT GotoFirstPage() override { return E_NOTIMPL; }
    HRESULT GotoLastPage() override { return E_NOTIMPL; }
    HRESULT GetPagesCount(std::int32_t*) override { return E_NOTIMPL; }
    HRESULT GetCurPageIndex(std::int32_t*) override { return E_NOTIMPL; }
    HRESULT Get_LeftMargin(std::int32_t*) override { return E_NOTIMPL; }
    HRESULT Set_LeftMargin(std::int32_t) override { return E_NOTIMPL; }
    HRESULT Get_TopMargin(std::int32_t*) override { return E_NOTIMPL; }
    HRESULT Set_TopMargin(std::int32_t) override { return E_NOTIMPL; }
    HRESULT Get_RightMargin(std::int32_t*) override { return E_NOTIMPL; }
    HRESULT Set_RightMargin(std::int32_t) override { return E_NOTIMPL; }
    HRESULT Get_BottomMargin(std::int32_t*) override { return E_NOTIMPL; }
    HRESULT Set_BottomMargin(std::int32_t) override { return E_NOTIMPL; }
    HRESULT Get_ScaleRate(std::int32_t*) override { return E_NOTIMPL; }
    HRESULT Set_ScaleRate(std::int32_t) override { return E_NOTIMPL; }
    HRESULT OpenRepFromStream(IQvNetStream*, VARIANT_BOOL, std::int32_t*) override { return E_NOTIMPL; }
    HRESULT LoadQptFromURL(BSTR, std::int32_t*) override { return E_NOTIMPL; }
    HRESULT LoadQptFromFile(BSTR, std::int32_t*) override { return E_NOTIMPL; }
};

}  // namespace

TRef<IDispatch> CreateViewerControl() {
    return MakeObject<TQvWebClientView>();
}

}  // namespace qv
