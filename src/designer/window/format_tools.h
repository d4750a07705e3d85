// The tools that show and set the format of the active cell: font, size, colours and zoom, and the states of the
// commands that toggle. Its widgets belong to the tool bars that take them.
#pragma once

#include <string_view>

#include "platform/color.h"

class QComboBox;
class QLabel;
class QWidget;

namespace qv {

class TColorSelector;
class TQvDesignForm;
class TQvReportCell;
struct TFont;

class TFormatTools {
public:
    explicit TFormatTools(TQvDesignForm& form);

    /// The widget of that object name, or none.
    QWidget* Widget(std::string_view name) const;
    TColor TextColor() const;
    TColor FillColor() const;
    void SetFillColor(TColor color);
    /// None releases the buttons and empties the boxes.
    void ShowCell(const TQvReportCell* cell);

private:
    /// A box whose text is applied when it is chosen from the list or entered.
    QComboBox* NewBox(const char* name, const QString& hint, const QStringList& items, int characters,
                      void (TFormatTools::*apply)(const QString&));
    void ShowToggles(const TQvReportCell* cell);
    void ApplyFontName(const QString& name);
    void ApplyFontSize(const QString& size);
    void ApplyZoom(const QString& percent);

    TQvDesignForm& FForm;
    QComboBox* FFontSelector;
    QComboBox* FSizeSelector;
    QComboBox* FScaleSelector;
    TColorSelector* FTextColor;
    TColorSelector* FFillColor;
    QLabel* FPanelPos;
};

}  // namespace qv
