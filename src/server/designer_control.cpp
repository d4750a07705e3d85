/*
 * Puts the report designer into a control by moving the client panel of a hidden designer window
 * into the control's own form. That window is made on first need. Until ShowReport has run, a new
 * or loaded report goes straight into the engine's report; afterwards it goes through the designer
 * window, which holds the document being edited. Saving first takes in what the user is typing, if
 * the designer is shown.
 */
#include "server/designer_control.h"

#include <QLayout>
#include <QMainWindow>

#include "designer/design_form.h"
#include "designer/window/command_bars.h"
#include "server/control_object.h"

namespace qv {
namespace {

/// Shows the client panel of a designer window that itself stays hidden.
class TQvReportDesigner final : public TControlObject<IQvReportDesigner, IQvReportDesignerEvents> {
public:
    TQvReportDesigner() : TControlObject(CLSID_QvReportDesigner) {
        Form().setWindowTitle("QvReportDesigner");
        Form().SetColor(kColorGray);
        Form().KeyPreview = true;
    }

    HRESULT ShowReport() override {
        return Do([this] {
            // Adding the panel to the layout makes the control's client widget its Qt parent, so
            // the panel is deleted along with the control's window.
            Form().Client().layout()->addWidget(&DesignForm().PanelDsgClient());
            Report().DesignInForm(DesignForm(), false);
            DesignForm().FormShow();
            // Set last: if a step above raises, later loads and saves still take the path for a
            // designer that is not shown.
            FShown = true;
        });
    }

    HRESULT NewReport(std::int32_t rowCount, std::int32_t colCount) override {
        return Do([&] {
            // The model makes one row of a count below 1; a host that asks for none has made a mistake.
            if (rowCount < 1) {
                throw EError("表格至少要有一行!");
            }
            // The arguments change places here: the host gives rows first, NewTable wants columns
            // first.
            Replace([&](TQvReport& report) { report.NewTable(colCount, rowCount); });
        });
    }

    HRESULT LoadReportFromFile(BSTR fileName) override {
        return Do([&] { Replace([&](TQvReport& report) { report.LoadFromFile(WideOf(fileName)); }); });
    }

    HRESULT LoadReportFromURL(BSTR url, std::int32_t* result) override {
        const HRESULT status = Do([&] {
            Replace([&](TQvReport& report) { report.LoadFromURL(WideOf(url)); });
            Report().PostToServer = true;
        });
        // A failed load reaches the host as kErrorGeneral in the result. PostToServer then stays
        // as it was, since the exception skips that line.
        return Answer(result, status == S_OK ? kNoError : kErrorGeneral);
    }

    HRESULT SaveReportToFile(BSTR fileName) override {
        return Do([&] { ReportAsTyped().SaveToFile(WideOf(fileName)); });
    }

    HRESULT SaveReport(VARIANT_BOOL* result) override {
        bool saved = false;
        // The status is dropped on purpose of the result: if Save raises, saved is still false,
        // and that is what the host gets.
        Do([&] { saved = ReportAsTyped().Save(); });
        return Answer(result, saved);
    }

    HRESULT SetPostUrl(BSTR postUrl) override {
        return Do([&] {
            Report().PostUrl = WideOf(postUrl);
            Report().PostToServer = true;
        });
    }

    HRESULT SetMainMenuVisible(VARIANT_BOOL visible) override {
        return Do([&] { DesignForm().Bars().SetMainMenuVisible(visible != VARIANT_FALSE); });
    }

private:
    /// Raises once the host has deleted the window, and the client panel with it.
    TQvDesignForm& DesignForm() {
        Form();
        if (!FDesignForm) {
            FDesignForm = std::make_unique<TQvDesignForm>(TDesignerMode::Embedded);
        }
        return *FDesignForm;
    }

    void Replace(const std::function<void(TQvReport&)>& load) {
        TQvReport& report = Engine().ReportToReplace();
        FShown ? DesignForm().ReplaceDocument(load) : load(report);
    }

    /// The report with whatever the user is still typing.
    TQvReport& ReportAsTyped() {
        if (FShown) {
            // The action is empty because Perform is wanted here just for taking in the unfinished
            // input.
            DesignForm().Perform([] {});
        }
        return Report();
    }

    std::unique_ptr<TQvDesignForm> FDesignForm;
    bool FShown = false;
};

}  // namespace

TRef<IDispatch> CreateDesignerControl() {
    return MakeObject<TQvReportDesigner>();
}

}  // namespace qv
