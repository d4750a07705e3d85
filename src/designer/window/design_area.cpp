/*
 * Shows the page for editing on a desk that scrolls inside a scroll box. The desk carries the work
 * space directly or, for a dialog page, inside a page form; ShowPage switches between the two for
 * the page already bound to the work space. Resizing, scrolling and switching pages end in
 * FitDesk, which sizes the desk and realigns both rulers. A tab chosen by the user goes to the
 * designer form, while tab changes made here are kept silent.
 */
#include "designer/window/design_area.h"

#include <QGridLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

#include "designer/design_form.h"
#include "designer/window/page_form.h"
#include "designer/window/ruler.h"
#include "designer/workspace/work_space.h"
#include "model/editor_options.h"
#include "model/report.h"
#include "platform/color.h"

namespace qv {
namespace {

constexpr int kDeskMargin = 8;
/// At this scale the labels of a centimetre ruler read as millimetres.
constexpr int kRulerScale = 10;

/// Shows the area around the page in the colour of the designer's options. The page keeps the window colour.
class TDeskView : public QScrollArea {
private:
    // A scroll area gets the paint events of its viewport here, so the painter has to be opened on
    // viewport().
    void paintEvent(QPaintEvent* event) override {
        QPainter(viewport()).fillRect(event->rect(), ToQColor(EditorOptions().WorkSpaceColor));
    }
};

}  // namespace

TDesignArea::TDesignArea(TQvDesignForm& form)
    : FForm(form),
      FScrollBox(new TDeskView),
      FDesk(new QWidget),
      FWorkSpace(new TQvWorkSpace(form, FDesk)),
      FHRuler(new TQVDesigRuler(TRulerDir::rdTop)),
      FVRuler(new TQVDesigRuler(TRulerDir::rdLeft)),
      FTabs(new QTabBar) {
    FScrollBox->setFrameShape(QFrame::NoFrame);
    FScrollBox->setFocusProxy(FWorkSpace);
    FScrollBox->setWidget(FDesk);
    // Has to follow setWidget, which turns background filling on; a filled desk would hide the
    // colour that TDeskView paints.
    FDesk->setAutoFillBackground(false);
    FWorkSpace->AutoStretch = true;
    FWorkSpace->move(kDeskMargin, kDeskMargin);
    FWorkSpace->OnResize = [this] { FitDesk(); };
    for (TQVDesigRuler* ruler : {FHRuler, FVRuler}) {
        ruler->SetScale(kRulerScale);
        ruler->HairLine = true;
    }
    // Scrolling moves the work space along the rulers without resizing it, so their origins have
    // to be computed again.
    for (const QScrollBar* bar : {FScrollBox->horizontalScrollBar(), FScrollBox->verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] { FitDesk(); });
    }

    FTabs->setObjectName("TabPages");
    FTabs->setShape(QTabBar::RoundedSouth);
    FTabs->setExpanding(false);
    FTabs->setFocusPolicy(Qt::NoFocus);
    connect(FTabs, &QTabBar::currentChanged, this, [this](int index) {
        FForm.Perform([&] {
            FForm.SetPageIndex(index);
            FWorkSpace->SetZoom(TQvReportCtrl::kActualSize);
        });
    });

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(FHRuler, 0, 1);
    layout->addWidget(FVRuler, 1, 0);
    layout->addWidget(FScrollBox, 1, 1);
    layout->addWidget(FTabs, 2, 0, 1, 2);
}

void TDesignArea::FillPageTabs(const QStringList& names) {
    // Removing and adding tabs changes the current index; unblocked, this would switch pages
    // through currentChanged and reset the zoom.
    const QSignalBlocker quiet(FTabs);
    while (FTabs->count() > 0) {
        FTabs->removeTab(0);
    }
    for (const QString& name : names) {
        FTabs->addTab(name);
    }
    FTabs->updateGeometry();  // a bar that is not on the screen yet does not tell its layout
}

void TDesignArea::ShowPage(int tabIndex) {
    const QSignalBlocker quiet(FTabs);
    // Compared before setCurrentIndex makes both equal: another page starts at its top left
    // corner, the same one keeps its scroll position.
    if (FTabs->currentIndex() != tabIndex) {
        FScrollBox->ensureVisible(0, 0);
    }
    FTabs->setCurrentIndex(tabIndex);
    FWorkSpace->Report().IsDialog() ? EnterPageForm() : LeavePageForm();
    FForm.PageForm = FPageForm;
    // setParent in LeavePageForm hides the work space, so it has to be shown again.
    FWorkSpace->show();
    FWorkSpace->AdjustSize();
    FitDesk();
}

void TDesignArea::EnterPageForm() {
    TQvReport& page = FWorkSpace->Report();
    if (page.DialogCaption.IsEmpty()) {
        page.DialogCaption = page.PageName;
    }
    if (!FPageForm) {
        FPageForm = new TQvPageForm(FDesk);
        FPageForm->setWidget(FWorkSpace);
        FPageForm->show();
    }
    FPageForm->setWindowTitle(page.DialogCaption.Wide());
    FPageForm->SetBounds(TRect::FromBounds(std::max(page.DialogLeft, 0), std::max(page.DialogTop, 0), page.DialogWidth,
                                           page.DialogHeight));
    FPageForm->OnResize = [this] {
        FForm.DialogMoved();
        FitDesk();
    };
}

void TDesignArea::LeavePageForm() {
    if (FPageForm) {
        // The handler goes first, so that taking the page form apart does not report a move. The
        // work space must be out before the delete, or it would be destroyed as a child.
        FPageForm->OnResize = nullptr;
        FPageForm->setWidget(nullptr);
        FWorkSpace->setParent(FDesk);
        FWorkSpace->move(kDeskMargin, kDeskMargin);
        delete std::exchange(FPageForm, nullptr);
    }
}

TRect TDesignArea::PageFormBounds() const {
    return FPageForm ? FPageForm->Bounds() : TRect();
}

void TDesignArea::FitDesk() {
    // A page form needs room to be dragged into.
    const QRect content = FPageForm ? FPageForm->geometry().united(FScrollBox->viewport()->rect().adjusted(
                                          0, 0, -2 * kDeskMargin, -2 * kDeskMargin))
                                    : FWorkSpace->geometry();
    // QRect::right() is left + width - 1. With a page form inside a viewport 600 wide, content
    // ends at 599 - 16 = 583 and the desk is 591 wide, which needs no scroll bar.
    FDesk->resize(content.right() + kDeskMargin, content.bottom() + kDeskMargin);
    // Measured from the scroll box, whose column and row the rulers share: scrolled 50 pixels
    // right, a work space at 8 on the desk has its origin at -42.
    const QPoint origin = FWorkSpace->mapToGlobal(QPoint()) - FScrollBox->mapToGlobal(QPoint());
    FHRuler->Zoom = FVRuler->Zoom = FWorkSpace->GetZoom() / static_cast<double>(TQvReportCtrl::kActualSize);
    FHRuler->SetOrigin(origin.x());
    FVRuler->SetOrigin(origin.y());
}

void TDesignArea::TrackPointer(std::optional<QPoint> position, bool dragging) {
    FHRuler->SetHairLinePos(position ? position->x() : TQVDesigRuler::kNoHairLine);
    FVRuler->SetHairLinePos(position ? position->y() : TQVDesigRuler::kNoHairLine);
    if (position && dragging) {
        const QPoint onDesk = FWorkSpace->mapTo(FDesk, *position);
        FScrollBox->ensureVisible(onDesk.x(), onDesk.y(), 0, 0);
    }
}

void TDesignArea::MarkSpan(const TRect& span) {
    const TRect shown = span.IsEmpty() ? TRect() : TRect::FromQt(FWorkSpace->ToWidget(span));
    FHRuler->SetMarks(shown.Left, shown.Right);
    FVRuler->SetMarks(shown.Top, shown.Bottom);
}

void TDesignArea::ScrollTo(const TRect& rect) {
    const QRect shown = FWorkSpace->ToWidget(rect);
    const QPoint center = FWorkSpace->mapTo(FDesk, shown.center());
    // Half the size plus kDeskMargin around the centre brings the whole rectangle into view if the
    // viewport has room: a width of 100 asks for 58 pixels on either side.
    FScrollBox->ensureVisible(center.x(), center.y(), shown.width() / 2 + kDeskMargin,
                              shown.height() / 2 + kDeskMargin);
}

void TDesignArea::ScrollBy(int pixelsDown) {
    QScrollBar* bar = FScrollBox->verticalScrollBar();
    bar->setValue(bar->value() + pixelsDown);
}

void TDesignArea::Repaint() {
    FScrollBox->viewport()->update();
    FWorkSpace->update();
}

}  // namespace qv
