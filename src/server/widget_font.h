// The font of a control's window as hosts see it.
#pragma once

#include "qvreport/ref.h"

class QWidget;

namespace qv {

/// A live view: setting one of its properties changes the widget's font. It fails once the widget is gone.
TRef<IFontDisp> MakeWidgetFont(QWidget& widget);

/// Copies the properties of any font object; a null one changes nothing.
void AssignWidgetFont(QWidget& widget, IFontDisp* source);

}  // namespace qv
