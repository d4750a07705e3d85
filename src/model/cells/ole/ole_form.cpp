/*
 * Runs the modal dialog that changes the object, size mode and print type of an OLE cell. Execute
 * fills the controls and FObject from the cell, the commands work on FObject, and the cell is
 * written only after ShowModal has returned true. ShowObject has to follow each change of FObject,
 * since the preview is a rendered image.
 */
#include "model/cells/ole/ole_form.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include "model/cells/ole/ole_cell.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/prompts.h"

namespace qv {
namespace {

constexpr TRect kViewArea{0, 0, 380, 220};

// A stored value that the list does not offer shows as its first choice.
template <class Enum>
void Select(QComboBox& box, Enum value) {
    // Accepting the dialog writes the shown choice back, so a stored size mode of 7 becomes 0,
    // which is Natural.
    const int index = static_cast<int>(value);
    box.setCurrentIndex(index < box.count() ? index : 0);
}

}  // namespace

TQVOleForm::TQVOleForm()
    : TDialogForm("OLE 对象"),
      FView(NewNamed<QLabel>("OleContainer1")),
      FSizeMode(NewNamed<QComboBox>("cbSizeMode")),
      FPrintType(NewNamed<QComboBox>("cbPrintType")) {
    FView->setFrameStyle(QFrame::StyledPanel);
    FView->setAlignment(Qt::AlignCenter);
    FView->setContextMenuPolicy(Qt::ActionsContextMenu);
    Body().addWidget(FView, 1);

    // List indexes are cast to and from the enums, so both lists must keep the order of
    // TQvOleSizeMode and TQvPrintMethodType.
    FSizeMode->addItems({"原始大小", "居中", "按比例缩放", "伸缩", "自动"});
    FPrintType->addItems({"图元文件", "位图"});
    QFormLayout& rows = AddRows(Body());
    rows.addRow("显示方式", FSizeMode);
    rows.addRow("输出方式", FPrintType);

    AddCommand("插入...", "插入对象...", [this] { InsertObject(); });
    AddCommand("编辑...", "对象属性...", [this] { EditObject(); });
    OkButton().setText("关闭");
    CancelButton().hide();
}

void TQVOleForm::AddCommand(const QString& buttonCaption, const QString& menuCaption, const TNotifyEvent& run) {
    QPushButton& button = AddButton(buttonCaption, run);
    // The menu entry clicks the button instead of calling run itself, so a disabled button blocks
    // both.
    connect(FView->addAction(menuCaption), &QAction::triggered, &button, &QPushButton::click);
}

bool TQVOleForm::Execute(TQVOLE& cell) {
    FObject = cell.OleContainer;
    Select(*FSizeMode, cell.SizeMode);
    Select(*FPrintType, cell.PrintType);
    ShowObject();
    if (!ShowModal()) {
        return false;
    }
    cell.OleContainer = FObject;
    cell.SizeMode = static_cast<TQvOleSizeMode>(FSizeMode->currentIndex());
    cell.PrintType = static_cast<TQvPrintMethodType>(FPrintType->currentIndex());
    return true;
}

void TQVOleForm::InsertObject() {
    const TFileRequest request{.Caption = "插入对象", .FileName = {}, .Filters = {{"所有文件(*.*)", "*"}}};
    if (const std::optional<TFileChoice> choice = Prompts().ChooseFileToOpen(request)) {
        // When this raises, FObject and the preview both keep the previous object.
        FObject.CreateFromFile(choice->FileName);
        ShowObject();
    }
}

void TQVOleForm::EditObject() const {
    if (!FObject.IsEmpty()) {
        RaiseNoOleServer();
    }
}

void TQVOleForm::ShowObject() {
    const TOlePresentation& shown = FObject.Presentation();
    TBitmapCanvas canvas(kViewArea.Width(), kViewArea.Height());
    // An extent of 760 x 220 is halved to 380 x 110 and drawn 55 pixels down. An empty object has
    // no extent, which gives an empty target.
    canvas.StretchDraw(PlaceOleObject(shown.Extent, kViewArea, TQvOleSizeMode::Scale), shown.Picture);
    FView->setPixmap(QPixmap::fromImage(canvas.Image()));
}

}  // namespace qv
