/*
 * Shows a dialog over a private copy of the designer's options. Each Add helper builds its
 * controls and pushes a pair of closures into FBound: Load runs every Show to bring the copy into
 * the controls, and Commit runs every Store before it assigns the copy to EditorOptions(). A
 * chosen colour goes into the copy at once, so its Store does nothing. OK changes the options in
 * memory only; SaveEditorOptions writes them to the settings.
 */
#include "designer/editors/options_editor.h"

#include <vector>

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QPushButton>
#include <QRadioButton>

#include "designer/dialogs/controls.h"
#include "model/editor_options.h"
#include "platform/number_format.h"
#include "widgets/font_list.h"
#include "widgets/panel.h"

namespace qv {
namespace {

using TOptions = TQvEditorOptions;

constexpr int kGridSizes[] = {4, 8, 16};
constexpr int kUsualGridSize = 8;
constexpr QSize kSwatchSize{64, 22};

/// The controls work on a copy of the options, which OK stores as a whole.
class TQvOptionsEditor final : public TDialogForm {
public:
    TQvOptionsEditor() : TDialogForm("设计器选项") {
        QColorDialog::setCustomColor(0, ToQColor(kColorButtonFace));
        QBoxLayout& halves = AddCrossBox(Body());
        AddGridGroup(AddColumnGroup(halves, "栅格"));
        QFormLayout& colors = AddGroup(halves, "颜色");
        AddColor(colors, "WorkSpaceColor", "工作区颜色", &TOptions::WorkSpaceColor);
        AddColor(colors, "EditorColor", "编辑区颜色", &TOptions::EditorColor);
        AddColor(colors, "GridColor", "栅格颜色", &TOptions::GridColor);

        QFormLayout& fonts = AddGroup(Body(), "字体");
        AddFont(fonts, "ScriptFont", "脚本字体", &TOptions::ScriptFontName, &TOptions::ScriptFontSize);
        AddFont(fonts, "CellFont", "单元格字体", &TOptions::CellFontName, &TOptions::CellFontSize);

        QVBoxLayout& editing = AddColumnGroup(Body(), "编辑");
        AddSwitch(editing, "EditAfterInsert", "插入对象后弹出编辑器", &TOptions::EditAfterInsert);
        AddSwitch(editing, "ShowPropAlias", "在对象查看器中显示属性的别名", &TOptions::ShowPropAlias);
        AddSwitch(editing, "UseObjectFont", "编辑文本时应用对象的字体", &TOptions::UseObjectFont);

        // Load takes a fresh copy after the reset, so other changes made in the dialog but not yet
        // confirmed are lost too.
        AddButton("恢复为默认值", [this] {
            EditorOptions().SetDefaults();
            Load();
        }).setObjectName("DefaultsBtn");
        // Must come last, as it shows only what has been bound by then.
        Load();
    }

protected:
    bool Commit() override {
        // EditorOptions() is assigned only after every Store has run, so if one of them raises,
        // the options in use are unchanged.
        for (const TBoundOption& field : FBound) {
            field.Store();
        }
        EditorOptions() = FOptions;
        return true;
    }

private:
    /// Ties some controls to their part of FOptions.
    struct TBoundOption {
        TNotifyEvent Show;
        TNotifyEvent Store;
    };

    void Load() {
        // Assigned in place: the closures hold references to members of FOptions, which therefore
        // must stay the same object as long as the dialog lives.
        FOptions = EditorOptions();
        for (const TBoundOption& field : FBound) {
            field.Show();
        }
    }

    // The pointer to member lets one helper serve every bool option; it is resolved once to a
    // reference into FOptions.
    void AddSwitch(QLayout& layout, const char* name, const QString& caption, bool TOptions::*option) {
        QCheckBox* box = AddCheckBox(layout, name, caption);
        bool& on = FOptions.*option;
        FBound.push_back({[box, &on] { box->setChecked(on); }, [box, &on] { on = box->isChecked(); }});
    }

    void AddGridGroup(QLayout& layout) {
        AddSwitch(layout, "ShowGrid", "显示栅格", &TOptions::ShowGrid);
        auto* sizes = new QButtonGroup(this);
        for (const int size : kGridSizes) {
            const QByteArray name = "Grid" + QByteArray::number(size);
            // The size itself is the button's id, so checkedId() yields pixels without a lookup.
            sizes->addButton(AddRadioButton(layout, name, QString("%1 X %1 像素").arg(size)), size);
        }
        const auto show = [this, sizes] {
            // A size without a button falls back to the usual one: a stored 10 checks the button
            // for 8, and OK then stores 8.
            sizes->button(sizes->button(FOptions.GridSizeX) ? FOptions.GridSizeX : kUsualGridSize)->setChecked(true);
        };
        // Only GridSizeX is shown, but both directions are stored, so the grid is square after OK.
        FBound.push_back({show, [this, sizes] { FOptions.GridSizeX = FOptions.GridSizeY = sizes->checkedId(); }});
    }

    void AddColor(QFormLayout& rows, const char* name, const QString& caption, TColor TOptions::*option) {
        TColor& color = FOptions.*option;
        auto* swatch = new TQvPanel;
        swatch->setFixedSize(kSwatchSize);
        const auto show = [swatch, &color] {
            swatch->SetLook({.Color = ToQColor(color), .BorderColor = ToQColor(kColorGray)});
        };
        QPushButton* button = NewPushButton(caption, [show, &color] {
            if (ChooseColor(color)) {
                show();
            }
        });
        button->setObjectName(name);
        // Otherwise Enter could press this button instead of OK while it has the focus.
        button->setAutoDefault(false);
        rows.addRow(swatch, button);
        // ChooseColor has already changed the copy, so nothing is left to store.
        FBound.push_back({show, [] {}});
    }

    // The name is a prefix: "CellFont" gives the controls CellFontName and CellFontSize.
    void AddFont(QFormLayout& rows, const QByteArray& name, const QString& caption, TText TOptions::*face,
                 int TOptions::*size) {
        QComboBox* faces = NewChoice(name + "Name");
        for (const TFontFamily& family : FontList()) {
            faces->addItem(family.Name);
        }
        QComboBox* sizes = NewChoice(name + "Size", {"8", "9", "10", "11", "12", "14"});
        // Sizes outside the six choices can be typed; NoInsert keeps them from being added to the
        // list.
        sizes->setEditable(true);
        sizes->setInsertPolicy(QComboBox::NoInsert);
        auto* row = new QHBoxLayout;
        row->addWidget(faces, 1);
        row->addWidget(sizes);
        rows.addRow(caption, row);

        // The pointers are captured by value, since the closures run long after this method's
        // parameters are gone.
        const auto show = [=, this] {
            SelectOrAdd(*faces, FOptions.*face);
            sizes->setCurrentText(QString::number(FOptions.*size));
        };
        const auto store = [=, this] {
            FOptions.*face = TText(faces->currentText());
            FOptions.*size = StrToInt(TText(sizes->currentText()));
        };
        FBound.push_back({show, store});
    }

    TOptions FOptions;
    std::vector<TBoundOption> FBound;
};

}  // namespace

bool EditDesignerOptions() {
    return TQvOptionsEditor().ShowModal();
}

void SaveEditorOptions(QSettings& settings) {
    EditorOptions().SaveToIni(settings);
}

}  // namespace qv
