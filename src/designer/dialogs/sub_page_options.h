// The controls of the cells that show a sub-page, which their own dialogs and the cell format dialog share. The layout
// that they are given owns them.
#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QRadioButton;

namespace qv {

class TQvReportCell;
class TQVReportView;
class TText;

/// Lists the sub-pages of the page that holds the cell and selects the named one, which is added when it is missing.
void ShowSubPages(QComboBox& box, const TQvReportCell& cell, const TText& name);

inline constexpr char kSubReportNote[] = "注：如果一个单元格被设置为子报表，则此行位置将以指定的子报表代替。";

class TReportViewGroup {
public:
    TReportViewGroup(QFormLayout& rows, QComboBox* source, const QString& sourceCaption,
                     const QString& autoHeightCaption);

    void Show(const TQVReportView& view);
    /// For a cell of another kind.
    void ShowDefaults(const TQvReportCell& cell);
    void Apply(TQVReportView& view) const;

private:
    QComboBox* FSource;
    QRadioButton* FStatic;
    QRadioButton* FSamePageNumber;
    QCheckBox* FAutoHeight;
};

}  // namespace qv
