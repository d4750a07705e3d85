/*
 * Builds the format widgets of the tool bars and moves values both ways between them and the work
 * space. A box hands its text to an Apply method inside FForm.Perform, then the work space gets
 * the focus back; the font methods take an undo snapshot before they change the selection. In the
 * other direction ShowCell fills the boxes from a cell and lets ShowToggles set the checked state
 * of the commands.
 */
#include "designer/window/format_tools.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>

#include "designer/design_form.h"
#include "designer/window/color_selector.h"
#include "designer/workspace/work_space.h"
#include "model/report.h"
#include "widgets/dialog_form.h"
#include "widgets/flat_edit.h"
#include "widgets/font_boxes.h"

namespace qv {
namespace {

constexpr int kLargestFontSize = 999;

QStringList FontNames() {
    const TQvFontBox box;
    QStringList names;
    for (int index = 0; index < box.count(); ++index) {
        names.append(box.itemText(index));
    }
    return names;
}

}  // namespace

TFormatTools::TFormatTools(TQvDesignForm& form)
    : FForm(form),
      FFontSelector(NewBox("FontSelector", "字体", FontNames(), 12, &TFormatTools::ApplyFontName)),
      FSizeSelector(NewBox("SizeSelector", "字号", QString("6 7 8 9 10 11 12 14 16 18 20 22 24 28 36 48 72").split(' '),
                           2, &TFormatTools::ApplyFontSize)),
      FScaleSelector(NewBox("ScaleSelector", "显示比例", {"200%", "150%", "100%", "75%", "50%", "25%"}, 4,
                            &TFormatTools::ApplyZoom)),
      FTextColor(NewNamed<TColorSelector>("TextColorSelector", form.Command("BTextColor"), kColorRed, kColorBlack)),
      FFillColor(NewNamed<TColorSelector>("FillColorSelector", form.Command("BCellColor"), MakeColor(255, 255, 0),
                                          kColorNone)),
      FPanelPos(NewNamed<QLabel>("PanelPos")) {
    // Takes away the line edit that NewBox installed, so a zoom can be picked but not typed, and
    // ApplyZoom can rely on the percent sign.
    FScaleSelector->setEditable(false);
    FScaleSelector->setFocusPolicy(Qt::NoFocus);
    FPanelPos->setAlignment(Qt::AlignCenter);
    FPanelPos->setMinimumWidth(FPanelPos->fontMetrics().horizontalAdvance("第000行第00格"));
}

QComboBox* TFormatTools::NewBox(const char* name, const QString& hint, const QStringList& items, int characters,
                                void (TFormatTools::*apply)(const QString&)) {
    auto* box = NewNamed<QComboBox>(name);
    auto* edit = new TQvFlatEdit;
    box->setLineEdit(edit);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(characters);
    box->setToolTip(hint);
    box->addItems(items);
    const auto applyText = [this, apply](const QString& text) {
        FForm.Perform([&] {
            (this->*apply)(text);
            FForm.WorkSpace().setFocus();
        });
    };
    QObject::connect(box, &QComboBox::textActivated, box, applyText);
    // Needed for entries such as 13, which is not among the sizes offered and, under NoInsert, is
    // not added to them.
    QObject::connect(edit, &QLineEdit::returnPressed, box, [box, applyText] {
        // The box itself activates a text that it lists.
        if (box->findText(box->currentText()) < 0) {
            applyText(box->currentText());
        }
    });
    return box;
}

QWidget* TFormatTools::Widget(std::string_view name) const {
    for (QWidget* widget : std::initializer_list<QWidget*>{FFontSelector, FSizeSelector, FScaleSelector, FTextColor,
                                                           FFillColor, FPanelPos}) {
        if (widget->objectName().toStdString() == name) {
            return widget;
        }
    }
    return nullptr;
}

TColor TFormatTools::TextColor() const {
    return FTextColor->Color();
}

TColor TFormatTools::FillColor() const {
    return FFillColor->Color();
}

void TFormatTools::SetFillColor(TColor color) {
    FFillColor->SetColor(color);
}

void TFormatTools::ApplyFontName(const QString& name) {
    if (std::optional<TFont> font = FForm.WorkSpace().GetSelFont(); font && !name.isEmpty()) {
        // Reached only with a selected font and a name, so a refused entry leaves no undo step; it
        // has to come before SetSelFont changes the selection.
        FForm.SaveUndoSnapshot("设置字体名称");
        FForm.WorkSpace().NewObjectFont.Name = font->Name = TText(name);
        FForm.WorkSpace().SetSelFont(*font);
    }
}

void TFormatTools::ApplyFontSize(const QString& size) {
    // toInt gives 0 for text that is no whole number, so "abc", "10.5" and an empty box fail the
    // range check below just as 1000 does.
    const int points = size.toInt();
    if (std::optional<TFont> font = FForm.WorkSpace().GetSelFont(); font && points > 0 && points <= kLargestFontSize) {
        FForm.SaveUndoSnapshot("设置字体大小");
        font->SetSize(points);
        FForm.WorkSpace().NewObjectFont.SetSize(points);
        FForm.WorkSpace().SetSelFont(*font);
    }
}

void TFormatTools::ApplyZoom(const QString& percent) {
    FForm.WorkSpace().SetZoom(percent.chopped(1).toInt());
}

void TFormatTools::ShowCell(const TQvReportCell* cell) {
    const auto show = [](QComboBox& box, const QString& text) {
        // An unlisted text gives index -1, which clears the box; setCurrentText then writes it
        // into an editable one. A size of 13 thus shows, while an unlisted zoom leaves its box
        // empty.
        box.setCurrentIndex(box.findText(text));
        box.setCurrentText(text);
    };
    show(*FFontSelector, cell ? cell->LogFont.Name().Wide() : QString());
    show(*FSizeSelector, cell ? QString::number(cell->LogFont.Size()) : QString());
    show(*FScaleSelector, QString("%1%").arg(FForm.WorkSpace().GetZoom()));
    // Index and ColIndex count from 0: the values 0 and 2 read 第1行第3格. A cell without a line shows
    // its name instead.
    if (cell && cell->Line) {
        FPanelPos->setText(QString("第%1行第%2格").arg(cell->Line->Index + 1).arg(cell->ColIndex + 1));
    } else {
        FPanelPos->setText(cell ? cell->Name.Wide() : QString());
    }
    ShowToggles(cell);
}

void TFormatTools::ShowToggles(const TQvReportCell* cell) {
    using TNames = std::initializer_list<const char*>;
    // The n-th command is down when bit n is set.
    const auto showBits = [&](TNames names, auto bitsOf) {
        // bitsOf reads the cell, so it may not run without one; 0 then releases the buttons. A
        // Style of 5, binary 101, checks BBold and BUnderline.
        unsigned bits = cell ? bitsOf() : 0;
        for (const char* name : names) {
            FForm.Command(name).setChecked((bits & 1) != 0);
            bits >>= 1;
        }
    };
    // Turns a value into a single bit, so the names must stand in the order of the values. One
    // beyond the list is capped at names.size(): 7 with three names gives 1 << 3, which the loop
    // does not reach, and no button is down.
    const auto showChoice = [&](TNames names, auto choice) {
        showBits(names,
                 [&] { return 1U << std::min<std::size_t>(static_cast<std::size_t>(cell->*choice), names.size()); });
    };
    showBits({"BBold", "BItalic", "BUnderline"}, [&] { return cell->LogFont.Style(); });
    showBits({"BLeft1Border", "BLeft2Border", "BLeft3Border"}, [&] { return cell->DiagonalLines; });
    showBits({"BLeftBorder", "BTopBorder", "BRightBorder", "BBottomBorder"}, [&] {
        unsigned sides = 0;
        for (const TQvSide side : kAllSides) {
            // The side's number is its bit, so the four names above have to follow the numbering
            // of TQvSide.
            sides |= cell->HasBorder(side) ? 1U << static_cast<int>(side) : 0;
        }
        return sides;
    });
    showChoice({"BLeft", "BCenter", "BRight"}, &TQvReportCell::HAlign);
    showChoice({"BTop", "BVCenter", "BBottom"}, &TQvReportCell::VAlign);
    showChoice({"NAutoBreak", "NStretch", "NCutText", "NNone"}, &TQvReportCell::WrapMode);
    showChoice({"NAutoMerge0", "NAutoMerge1", "NAutoMerge2"}, &TQvReportCell::AutoMerge);
}

}  // namespace qv
