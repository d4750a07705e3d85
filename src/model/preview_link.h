// How a report reaches the preview, which lies above the model.
#pragma once

#include "model/hook.h"
#include "platform/weak_ref.h"

namespace qv {

class TQvReport;

/// A preview control as a report sees it. Its window owns it; reports refer to it weakly.
class TQvPreviewSite : public TTrackable {
public:
    virtual void ShowReport(TQvReport& report) = 0;
    /// Shows the window that owns the control; false when there is none.
    virtual bool ShowOwnerWindow(bool modal) = 0;
    /// The report that is shown has dropped its prepared pages; new ones may follow.
    virtual void PagesCleared() = 0;
    /// Stores what the user has edited on the page on view in its prepared page.
    virtual void WriteBack() = 0;

protected:
    ~TQvPreviewSite() = default;
};

struct TQvPreviewLink {
    /// Opens a preview window by the report's preview options; a modal one returns when closed.
    THook<void(TQvReport& report)> ShowPreviewWindow;
    THook<void(TQvReport& report)> ShowDoubleSidePrint;
};

TQvPreviewLink& PreviewLink();

}  // namespace qv
