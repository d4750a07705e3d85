// TPageDesk is the surface that a preview scrolls: it owns the page control, centres it and gives it a shadow.
#pragma once

#include <QWidget>

namespace qv {

class TQvReportCtrl;

class TPageDesk final : public QWidget {
public:
    TPageDesk();

    /// Hidden at first.
    TQvReportCtrl& Page() const { return *FPage; }
    /// To be called when the page was sized, shown or hidden.
    void Arrange();

private:
    void Centre();
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    TQvReportCtrl* FPage;
};

}  // namespace qv
