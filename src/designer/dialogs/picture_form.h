// TPictureForm: what the two picture dialogs share. It holds a copy of a picture, shows it, and lets the user load,
// save and clear it.
#pragma once

#include "platform/graphics/picture.h"
#include "widgets/dialog_form.h"

namespace qv {

class TPictureForm : public TDialogForm {
protected:
    TPictureForm(const QString& caption, const TPicture& picture);

    const TPicture& Picture() const { return FPicture; }
    /// The extension of a file that was loaded, without the dot.
    virtual void FileLoaded(const TText& /*extension*/) {}
    /// The extension to save under; empty for that of the picture's own kind.
    virtual TText SaveExtension() const { return {}; }

private:
    void LoadPicture();
    void SavePicture() const;
    void ClearPicture();

    TPicture FPicture;
    QWidget* FPreview;
};

}  // namespace qv
