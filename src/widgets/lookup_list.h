// The drop-down of a lookup edit: the records of an open data set in a grid, from which one is taken.
#pragma once

#include <functional>

#include <QFont>

#include "platform/color.h"
#include "widgets/popup_panel.h"

class QTableWidget;

namespace qv {

class TDataSet;

/// Bits of TLookupListOptions::GridOptions.
enum TLookupGridOption : unsigned {
    dgTitles = 1,
    dgIndicator = 2,
    dgColumnResize = 4,
    dgColLines = 8,
    dgRowLines = 0x10,
    dgTabs = 0x20,
};

enum class TOpWay { owDbClick, owSgClick };

struct TLookupListOptions {
    int GridWidth = 320;
    int GridHeight = 200;
    /// The user can size the list, and the size is kept.
    bool GridResize = false;
    unsigned GridOptions = dgTitles | dgColumnResize | dgColLines | dgRowLines | dgTabs;
    TColor GridColor = kColorWindow;
    TColor FixColor = kColorButtonFace;
    /// DlgFont serves for everything, instead of GridFont and TitleFont.
    bool DefaultFont = true;
    QFont DlgFont;
    QFont GridFont;
    QFont TitleFont;
    TOpWay OpWay = TOpWay::owDbClick;
};

class TfrmQvEdList : public TQvPopupPanel {
public:
    /// Copies what the records show and starts on the current one. The list is at least as wide as the edit.
    TfrmQvEdList(QWidget& edit, TDataSet& records, const TLookupListOptions& options);

    QTableWidget& Grid() const { return *FGrid; }

    /// A record was chosen with the mouse or with Enter; the list then closes.
    std::function<void(int recordIndex)> OnTake;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyOptions(const TLookupListOptions& options);
    void Fill(TDataSet& records);
    void TakeRow(int row);

    QTableWidget* FGrid;
};

}  // namespace qv
