/*
 * Shows the font, colour and spacing of the selection and paints a sample with them. The controls
 * are filled first and watched afterwards, so only later changes set FChanged and make ChangedFont
 * return a font. Font() puts the controls together into one value, which serves both the sample
 * and the caller.
 */
#include "designer/dialogs/format/font_sheet.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

#include "designer/dialogs/controls.h"
#include "model/cell.h"
#include "platform/graphics/font_resolver.h"
#include "widgets/float_edit.h"
#include "widgets/font_boxes.h"

namespace qv {
namespace {

/// These style bits are the index into the list of faces.
constexpr TFontStyles kFaceStyles = kFontBold | kFontItalic;

}  // namespace

TFontSheet::TFontSheet(const std::optional<TFont>& font, const TQvReportCell& cell)
    : FFonts(NewNamed<TQvFontBox>("Fonts")),
      FOutlines(NewChoice("Outlines", {"常规", "粗体", "斜体", "粗斜体"})),
      FColor(new TColorButton("PanelTColor")),
      FPreview(NewNamed<QLabel>("PanelPreview", "AaBb汉字")) {
    auto* column = new QVBoxLayout(this);
    QBoxLayout& halves = AddCrossBox(*column);
    QFormLayout& fontRows = AddGroup(halves, "字体");
    AddFontControls(fontRows);
    // The group needs its parent layout, which exists only now, hence the optional. Spacing() may
    // not be called before this line.
    FSpacing.emplace(AddGroup(halves, "间距"));
    FPreview->setAlignment(Qt::AlignCenter);
    FPreview->setFrameShape(QFrame::StyledPanel);
    // Ignoring the size hint keeps a large sample font from stretching the dialog.
    FPreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Without this the label would not paint the white Window colour set in UpdateFontPreview.
    FPreview->setAutoFillBackground(true);
    AddColumnGroup(*column, "预览").addWidget(FPreview);
    column->setStretch(1, 1);

    FSpacing->SetSpacing({cell.GetCharExtra(), cell.GetLineExtra(), cell.HasOption(kCellKeepWords)});
    FColor->SetColor(cell.FontColor);
    if (font) {
        // Must come before WatchFontControls, or loading the values would count as a change by the
        // user.
        Load(*font);
        WatchFontControls();
    } else {
        // Disables only the font group, so spacing can still be edited. With no handlers attached,
        // ChangedFont stays empty.
        fontRows.parentWidget()->setEnabled(false);
    }
    UpdateFontPreview();
}

std::optional<TFont> TFontSheet::ChangedFont() const {
    return FChanged ? std::optional(Font()) : std::nullopt;
}

void TFontSheet::AddFontControls(QFormLayout& rows) {
    auto* sizes = NewNamed<TQvFontSizeBox>("Sizes");
    FFonts->SetSizeBox(sizes);
    rows.addRow("字体", FFonts);
    rows.addRow("字形", FOutlines);
    rows.addRow("字号", sizes);
    rows.addRow("颜色", FColor);
    auto* effects = new QHBoxLayout;
    rows.addRow(effects);
    FUnderline = AddCheckBox(*effects, "Underline", "下画线&U");
    FStrikeout = AddCheckBox(*effects, "Strikeout", "删除线&S");
}

void TFontSheet::Load(const TFont& font) {
    FFonts->SetSelFont(font);
    // The mask drops underline and strikeout, which would push the index past the four faces: bold
    // with underline still selects entry 1.
    FOutlines->setCurrentIndex(font.Style & kFaceStyles);
    FUnderline->setChecked(font.HasStyle(kFontUnderline));
    FStrikeout->setChecked(font.HasStyle(kFontStrikeOut));
}

void TFontSheet::WatchFontControls() {
    const TNotifyEvent changed = [this] {
        FChanged = true;
        UpdateFontPreview();
    };
    FFonts->OnFontChange = changed;
    FColor->OnChange = changed;
    // Character spacing shows in the sample, so it shares the handler and sets FChanged too.
    FSpacing->CharExtraBox().Edit().OnChange = changed;
    Connect(FOutlines, &QComboBox::currentIndexChanged, changed);
    Connect(FUnderline, &QCheckBox::toggled, changed);
    Connect(FStrikeout, &QCheckBox::toggled, changed);
}

TFont TFontSheet::Font() const {
    TFont font = FFonts->SelFont();
    // Replaces the whole style set, so underline and strikeout have to be added after it.
    font.Style = ChosenValue<TFontStyles>(*FOutlines);
    font.SetStyle(kFontUnderline, FUnderline->isChecked());
    font.SetStyle(kFontStrikeOut, FStrikeout->isChecked());
    font.Color = FColor->Color();
    return font;
}

void TFontSheet::UpdateFontPreview() {
    const TFont font = Font();
    QFont shown = ToQFont(font.ToLogFont());
    shown.setUnderline(font.HasStyle(kFontUnderline));
    shown.setStrikeOut(font.HasStyle(kFontStrikeOut));
    // Spacing() is read directly because letter spacing is not part of TFont.
    shown.setLetterSpacing(QFont::AbsoluteSpacing, Spacing().CharExtra);
    FPreview->setFont(shown);
    QPalette colors = FPreview->palette();
    colors.setColor(QPalette::Window, Qt::white);
    colors.setColor(QPalette::WindowText, ToQColor(font.Color));
    FPreview->setPalette(colors);
}

}  // namespace qv
