/*
 * Lets a host choose the buttons and the title of the preview through IQvEnginePreviewOptions. The
 * Show properties differ only in the button that they name: reading goes through Shows, writing
 * through Show, and both work on the TQvPreviewOptions that the facade base supplies. Nothing is
 * stored in the facade itself, so a change lands directly in those options.
 */
#include "engine/automation/facades.h"
#include "model/options.h"

namespace qv {
namespace {

using enum TQvPreviewButton;

class TQvEnginePreviewOptions final : public TFacade<IQvEnginePreviewOptions, TQvPreviewOptions> {
public:
    using TFacade::TFacade;

    // From here on each property is a pair that must name the same button in both halves;
    // otherwise a host would read back another button than it set.
    HRESULT Get_ShowOpen(VARIANT_BOOL* value) override { return Shows(apsOpen, value); }
    // The VARIANT_BOOL becomes a plain bool on its way into Show, so VARIANT_TRUE, which is -1,
    // and a host's 1 both switch the button on; only 0 switches it off.
    HRESULT Set_ShowOpen(VARIANT_BOOL value) override { return Show(apsOpen, value); }
    HRESULT Get_ShowSave(VARIANT_BOOL* value) override { return Shows(apsSave, value); }
    HRESULT Set_ShowSave(VARIANT_BOOL value) override { return Show(apsSave, value); }
    HRESULT Get_ShowPagesetup(VARIANT_BOOL* value) override { return Shows(apsPagesetup, value); }
    HRESULT Set_ShowPagesetup(VARIANT_BOOL value) override { return Show(apsPagesetup, value); }
    HRESULT Get_ShowApplyEdit(VARIANT_BOOL* value) override { return Shows(apsApplyEdit, value); }
    HRESULT Set_ShowApplyEdit(VARIANT_BOOL value) override { return Show(apsApplyEdit, value); }
    HRESULT Get_ShowExportXls(VARIANT_BOOL* value) override { return Shows(apsExportXls, value); }
    HRESULT Set_ShowExportXls(VARIANT_BOOL value) override { return Show(apsExportXls, value); }
    HRESULT Get_ShowPrint(VARIANT_BOOL* value) override { return Shows(apsPrint, value); }
    HRESULT Set_ShowPrint(VARIANT_BOOL value) override { return Show(apsPrint, value); }
    HRESULT Get_ShowPrintCur(VARIANT_BOOL* value) override { return Shows(apsPrintCur, value); }
    HRESULT Set_ShowPrintCur(VARIANT_BOOL value) override { return Show(apsPrintCur, value); }
    HRESULT Get_ShowCancel(VARIANT_BOOL* value) override { return Shows(apsCancel, value); }
    HRESULT Set_ShowCancel(VARIANT_BOOL value) override { return Show(apsCancel, value); }
    HRESULT Get_ShowPageSize(VARIANT_BOOL* value) override { return Shows(apsPageSize, value); }
    HRESULT Set_ShowPageSize(VARIANT_BOOL value) override { return Show(apsPageSize, value); }
    HRESULT Get_ShowZoomIn(VARIANT_BOOL* value) override { return Shows(apsZoomIn, value); }
    HRESULT Set_ShowZoomIn(VARIANT_BOOL value) override { return Show(apsZoomIn, value); }
    HRESULT Get_ShowZoomOut(VARIANT_BOOL* value) override { return Shows(apsZoomOut, value); }
    HRESULT Set_ShowZoomOut(VARIANT_BOOL value) override { return Show(apsZoomOut, value); }
    HRESULT Get_ShowFirst(VARIANT_BOOL* value) override { return Shows(apsFirst, value); }
    HRESULT Set_ShowFirst(VARIANT_BOOL value) override { return Show(apsFirst, value); }
    HRESULT Get_ShowPrior(VARIANT_BOOL* value) override { return Shows(apsPrior, value); }
    HRESULT Set_ShowPrior(VARIANT_BOOL value) override { return Show(apsPrior, value); }
    HRESULT Get_ShowNext(VARIANT_BOOL* value) override { return Shows(apsNext, value); }
    HRESULT Set_ShowNext(VARIANT_BOOL value) override { return Show(apsNext, value); }
    HRESULT Get_ShowLast(VARIANT_BOOL* value) override { return Shows(apsLast, value); }
    HRESULT Set_ShowLast(VARIANT_BOOL value) override { return Show(apsLast, value); }
    HRESULT Get_ShowExportPDF(VARIANT_BOOL* value) override { return Shows(apsExportPDF, value); }
    HRESULT Set_ShowExportPDF(VARIANT_BOOL value) override { return Show(apsExportPDF, value); }

    HRESULT Get_Title(BSTR* value) override { return Give(value, &TQvPreviewOptions::PreviewFormTitle); }
    // The text is converted inside the action, so the conversion runs under Do just as the
    // assignment does.
    HRESULT Set_Title(BSTR value) override {
        return Do([&](TQvPreviewOptions& options) { options.PreviewFormTitle = TextOf(value); });
    }

private:
    // The button travels as an extra argument of Give, which passes it on to HasButton.
    HRESULT Shows(TQvPreviewButton button, VARIANT_BOOL* value) {
        return Give(value, &TQvPreviewOptions::HasButton, button);
    }
    // The enumerator's number is the position in Buttons, so setting one button leaves the others
    // as they are. Renumbering TQvPreviewButton moves the positions that are written here.
    HRESULT Show(TQvPreviewButton button, bool value) {
        return Do([&](TQvPreviewOptions& options) { options.Buttons.set(static_cast<std::size_t>(button), value); });
    }
};

}  // namespace

// The options are taken by reference: the caller's object is the one that the setters change.
TRef<IQvEnginePreviewOptions> MakeFacade(const TEngineLife& life, TQvPreviewOptions& options) {
    return MakeObject<TQvEnginePreviewOptions>(life, options);
}

}  // namespace qv
