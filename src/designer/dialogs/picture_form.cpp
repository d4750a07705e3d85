/*
 * Shows a working copy of a picture and lets the user replace it from a file, save it or clear it.
 * The preview refers to the form's copy, so loading and clearing just change that copy and ask for
 * a repaint. Derived dialogs read the result through Picture, learn the extension of a loaded file
 * and can suggest one for saving.
 */
#include "designer/dialogs/picture_form.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QFrame>
#include <QPainter>

#include "designer/dialogs/controls.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/graphics/picture_drawing.h"

namespace qv {
namespace {

/// Shows a picture at its own size, or stretched when that does not fit.
class TPicturePreview : public QFrame {
public:
    explicit TPicturePreview(const TPicture& picture) : FPicture(picture) {
        setFrameStyle(StyledPanel | Sunken);
        setMinimumSize(320, 220);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const QRect area = contentsRect();
        // White goes down first, so that the transparent parts of a picture show it.
        painter.fillRect(area, Qt::white);
        drawFrame(&painter);
        // Both sides must fit. In an area of 300 by 200, a picture of 100 by 50 keeps its size at
        // the top left, while one of 640 by 100 is drawn at 300 by 200, without keeping its
        // proportions.
        const bool fits = FPicture.Width() <= area.width() && FPicture.Height() <= area.height();
        const QSize size = fits ? QSize(FPicture.Width(), FPicture.Height()) : area.size();
        TPainterCanvas canvas(painter);
        DrawPicture(canvas, TRect::FromBounds(area.x(), area.y(), size.width(), size.height()), FPicture,
                    {.Transparent = true});
    }

private:
    const TPicture& FPicture;
};

/// Saving converts nothing, so an extension of another kind would give a file that cannot be loaded again.
TText ExtensionFor(TGraphicKind kind, TText wanted) {
    const TQVFileFormatsList formats;
    // An extension that the format list does not know counts as matching, through value_or, and is
    // kept.
    if (!wanted.IsEmpty() && formats.FindGraphicClass(wanted).value_or(kind) == kind) {
        return wanted;
    }
    // The loop does not stop at a match, so the last entry of the kind decides. If the list has
    // none, the wanted text is returned as it came.
    for (const TQVFileFormatsList::TEntry& format : formats.Entries()) {
        if (format.Kind == kind) {
            wanted = format.Extension;
        }
    }
    return wanted;
}

}  // namespace

// The preview must be given the member and not the argument, or it would go on showing the
// caller's picture. FPicture is declared before FPreview and is therefore ready when the preview
// is created.
TPictureForm::TPictureForm(const QString& caption, const TPicture& picture)
    : TDialogForm(caption), FPicture(picture), FPreview(NewNamed<TPicturePreview>("Image1", FPicture)) {
    UseAccessKeys(*this);
    QBoxLayout& row = AddCrossBox(Body(), 1);
    row.addWidget(FPreview, 1);
    QBoxLayout& buttons = AddCrossBox(row);
    AddPushButton(buttons, "BitBtn1", "装入文件...", [this] { LoadPicture(); });
    AddPushButton(buttons, "BitBtn2", "另存为...", [this] { SavePicture(); });
    AddPushButton(buttons, "BitBtn3", "清除", [this] { ClearPicture(); });
    buttons.addStretch();
}

void TPictureForm::LoadPicture() {
    const QString patterns = "*.bmp;*.jpg;*.jpeg;*.gif;*.ico;*.emf;*.wmf";
    TFileRequest request;
    request.Filters = {{"图片文件(" + patterns + ")", patterns}};
    if (const auto choice = Prompts().ChooseFileToOpen(request)) {
        FPicture.LoadFromFile(choice->FileName);
        FPreview->update();
        // Reported after loading, so a derived class hears of the extension once the copy holds
        // the new picture. The suffix is what follows the last dot: scan.v2.jpg gives jpg.
        FileLoaded(TText(QFileInfo(choice->FileName).suffix()));
    }
}

void TPictureForm::SavePicture() const {
    if (FPicture.IsEmpty()) {
        return;
    }
    // The single filter offers just the extension that suits the picture's kind, for example
    // *.bmp.
    const QString pattern = "*." + ExtensionFor(FPicture.Kind(), SaveExtension()).Wide();
    TFileRequest request;
    request.Filters = {{pattern, pattern}};
    if (const auto choice = Prompts().ChooseFileToSave(request)) {
        FPicture.SaveToFile(choice->FileName);
    }
}

// Empties the copy alone. The page or cell loses its picture when the derived dialog stores the
// empty one.
void TPictureForm::ClearPicture() {
    FPicture.Clear();
    FPreview->update();
}

}  // namespace qv
