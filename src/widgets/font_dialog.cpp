#include "widgets/font_dialog.h"

#include <QFontDialog>

#include "platform/graphics/font.h"
#include "platform/graphics/font_resolver.h"
#include "platform/prompts.h"

namespace qv {

bool ChooseFont(TFont& font) {
    QFont shown = ToQFont(font.ToLogFont());
    shown.setPointSize(std::max(font.Size(), 1));
    QFontDialog dialog(shown);
    dialog.setWindowTitle("字体");
    const QString shownFamily = dialog.currentFont().family();
    if (!ShowModal(dialog)) {
        return false;
    }
    const QFont chosen = dialog.currentFont();
    // The dialog shows the stand-in of a face that is not installed; that must not replace the stored name.
    if (chosen.family() != shownFamily) {
        font.Name = TText(chosen.family());
    }
    font.SetSize(chosen.pointSize());
    font.SetStyle(kFontBold, chosen.bold());
    font.SetStyle(kFontItalic, chosen.italic());
    font.SetStyle(kFontUnderline, chosen.underline());
    font.SetStyle(kFontStrikeOut, chosen.strikeOut());
    return true;
}

}  // namespace qv
