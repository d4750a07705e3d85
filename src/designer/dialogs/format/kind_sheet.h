// The kind sheet of the cell format dialog: the list of cell kinds beside the chosen kind's formats or settings.
#pragma once

#include <vector>

#include <QWidget>

#include "platform/string_list.h"
#include "platform/weak_ref.h"

class QLabel;
class QListWidget;
class QStackedWidget;

namespace qv {

class TKindPage;
class TQvComboEdit;
class TQvCustomComboBox;
class TQvReport;
class TQvReportCell;
struct TQVFormatItem;

class TKindSheet : public QWidget {
public:
    /// Neither is owned.
    TKindSheet(TQvReportCell& cell, TQvReport& page);

    /// Raises when no kind is selected.
    const TQVFormatItem& Kind() const;
    /// None for a kind that has formats or only an explanation.
    const TKindPage* KindPage() const;
    /// The format to store: empty for "无".
    TText Format() const;
    /// True when the format box counts for the kind and shows something else than the cell's format.
    bool FormatDiffersFrom(const TQvReportCell& cell) const;
    TText DataField() const;

private:
    QWidget* NewDefaultPage();
    TKindPage* NewPlainCellPage(TQvReport& page);
    void KindChosen();
    void ShowSample();

    TWeakRef<TQvReportCell> FCell;
    TStringList FFormatSamples;      // parallel to the format box
    std::vector<TKindPage*> FPages;  // parallel to the kinds
    QListWidget* FCellClasses;
    QStackedWidget* FNotebook;
    QWidget* FPanelFormat;
    TQvCustomComboBox* FFormats;
    QLabel* FFormatSample;
    QLabel* FExplanation;
    QLabel* FKindExplanation;
    TQvComboEdit* FDataField;
};

}  // namespace qv
