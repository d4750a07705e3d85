// TControlForm is the window of a control: a frame around a client area that the control fills. It turns what happens
// to it into the control's form events, and keeps the standard form properties. The control owns it, but a host that
// has put it into a window of its own may delete it with that window.
#pragma once

#include <cstdint>

#include <QPointer>
#include <QScrollArea>
#include <QString>

#include "qvreport/controls.h"

class QKeyEvent;

namespace qv {

class TConnectionPoint;

class TControlForm final : public QScrollArea {
public:
    explicit TControlForm(const TConnectionPoint& events);
    ~TControlForm() override;

    /// Deletes the form: at once, or later when the host has let go of the control from inside a form event.
    void Discard();
    /// A sink's failure is ignored: there is no caller to tell.
    void Fire(IQvFormEvents::Event event, std::int16_t* key = nullptr);

    /// Has a vertical layout without margins.
    QWidget& Client() const { return *widget(); }

    bool AutoScroll() const;
    void SetAutoScroll(bool on);
    bool AutoSize() const;
    void SetAutoSize(bool on);
    TxActiveFormBorderStyle AxBorderStyle() const;
    void SetAxBorderStyle(TxActiveFormBorderStyle style);
    OLE_COLOR Color() const { return FColor; }
    void SetColor(OLE_COLOR color);
    /// The keyboard focus is on the form or inside it.
    bool Active() const { return FActive; }

    /// OnKeyPress also fires for keys typed into the form's children.
    bool KeyPreview = false;

    // Hosts set and read these; the window system has no use for them.
    std::int32_t PixelsPerInch = 96;
    TxPrintScale PrintScale = poProportional;
    bool Scaled = true;
    QString HelpFile;
    bool ScreenSnap = false;
    std::int32_t SnapBuffer = 10;
    bool DoubleBuffered = false;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ClientEvent(const QEvent& event);
    void FocusMoved(QWidget* focus);
    bool FilterKey(QWidget& receiver, const QKeyEvent& event);

    const TConnectionPoint* FEvents;
    QPointer<QWidget> FFocus;
    OLE_COLOR FColor = 0;
    int FFiring = 0;
    bool FActive = false;
    bool FClickPending = false;
    bool FResendingKey = false;
};

}  // namespace qv
