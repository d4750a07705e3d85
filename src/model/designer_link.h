// How the model talks to the designer, which lies above it: the interface of a designer window,
// the stack of open ones, and the dialogs that start-up installs.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/editor_options.h"
#include "model/hook.h"
#include "platform/geometry.h"
#include "platform/text.h"

class QAction;
class QToolBar;
class QWidget;

namespace qv {

class TQVPicture;
class TQVReportView;
class TQVSubReport;
class TQvReport;
class TQvReportCtrl;
class TQvView;
class TRichText;
class TStringList;

enum class TQvUndoKind : std::uint8_t { Insert, Delete, Modify, Reorder, Snapshot };

/// An open designer. It is on the stack of designers for as long as it exists.
class TQvDesigner {
public:
    TQvDesigner();
    TQvDesigner(const TQvDesigner&) = delete;
    TQvDesigner& operator=(const TQvDesigner&) = delete;
    virtual ~TQvDesigner();

    virtual bool GetModified() const = 0;
    virtual void SetModified(bool modified) = 0;
    /// Records an undo step for the selected objects.
    virtual void BeforeChange() = 0;
    /// Repaints, refreshes the inspector and marks the report modified.
    virtual void AfterChange() = 0;
    virtual void SaveUndo(TQvUndoKind kind) = 0;

    virtual TQvReportCtrl& GetWorkSpace() = 0;
    virtual QToolBar& GetObjectsBar() = 0;
    virtual QAction& GetSelectTool() = 0;
    virtual QAction& GetPaletteButton2() = 0;
    virtual TSize GetDefaultObjectSize() const = 0;

    /// The selected free objects, in drawing order.
    virtual std::vector<TQvView*> GetSelection() const = 0;
    virtual void SelectByName(const TText& name) = 0;
    virtual void EditSelected() = 0;
    /// The text and script editor; none stands for the last selected object.
    virtual void ShowEditor(TQvView* view) = 0;
    // Both are empty when cancelled.
    virtual TText PickDataField() = 0;
    virtual TText EditExpression() = 0;

    virtual void DialogMoved() = 0;
    virtual void RedrawPage() = 0;
    virtual void UpdateTools() = 0;
    virtual void UpdateStatus() = 0;

    TQvReport* CurrentPage = nullptr;  ///< the page in the work space
    QWidget* PageForm = nullptr;       ///< hosts the work space while a dialog page is shown
};

/// The designer most recently opened and still there, or none.
TQvDesigner* CurrentDesigner();
/// Opens the current designer's text and script editor; nothing without a designer.
void EditObjectText(TQvView* view);

/// A designer window as those who open one see it. It starts hidden.
class TQvDesignWindow {
public:
    virtual ~TQvDesignWindow() = default;

    /// Shows the report's pages, with nothing selected; none lets go of the report.
    virtual void AttachReport(TQvReport* report) = 0;
    /// True when it was closed with OK.
    virtual bool ShowModal() = 0;
    virtual void SetWindowVisible(bool visible) = 0;
    /// For a window that its host closes: disables the close button, resets the close result.
    virtual void KeepOpen() = 0;
};

/// The designer's windows that lower layers open. The dialogs answer true for OK.
struct TQvDesignerLink {
    THook<std::unique_ptr<TQvDesignWindow>()> CreateDesignWindow;
    /// The designer on one prepared page, without the commands for files, pages and printing.
    THook<bool(TQvReport& page)> EditPreparedPage;
    THook<bool(TQvView& view)> EditTextAndScript;
    THook<bool(TQvReport& page, bool inPreview)> EditPageOptions;
    THook<bool(TStringList& lines)> EditLines;
    THook<bool(TRichText& text, TQvReport* report)> EditRichText;
    // These three read and write the cell.
    THook<bool(TQVPicture& cell)> EditPicture;
    THook<bool(TQVSubReport& cell)> EditSubReport;
    THook<bool(TQVReportView& cell)> EditReportView;
    // Both are empty when cancelled.
    THook<TText(const TText& expression, TQvReport* report)> BuildExpression;
    THook<TText(TQvReport& report)> PickDataTable;
};

TQvDesignerLink& DesignerLink();

}  // namespace qv
