/*
 * Shows one tip at a time, starting with a random one, and lets the user step through the tips or
 * search them by keyword. Buttons and searches both end in ShowTip, which sets FCurrentTip and the
 * state of the step buttons. The search keeps its own position in FLastFound, so stepping through
 * tips doesn't move it.
 */
#include "designer/dialogs/tip_window.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>

#include "designer/dialogs/controls.h"
#include "designer/dialogs/tips.h"

namespace qv {
namespace {

constexpr int kNotFound = -1;

int TipCount() {
    return static_cast<int>(Tips().size());
}

class TQvTipForm : public TDialogForm {
public:
    TQvTipForm() : TDialogForm("小技巧") {
        AddHeading();
        AddTipPanel();
        AddSearchRow();
        FPriorBtn->setObjectName("PriorBtn");
        FNextBtn->setObjectName("NextBtn");
        OkButton().setText("关闭");
        OkButton().setObjectName("CloseBtn");
        CancelButton().hide();
        resize(420, 300);
        // bounded(n) yields 0 to n - 1, which fits the index, provided there is at least one tip.
        ShowTip(QRandomGenerator::global()->bounded(TipCount()));
    }

private:
    void AddHeading() {
        constexpr int kLampSize = 32;
        auto* lamp = new QLabel;
        lamp->setPixmap(Icon(TIcon::Tip).pixmap(kLampSize));
        QBoxLayout& row = AddCrossBox(Body());
        row.addWidget(lamp);
        row.addWidget(new QLabel("<big><b>你知道吗?</b></big>"), 1);
    }

    void AddTipPanel() {
        auto* panel = new QFrame;
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setBackgroundRole(QPalette::Base);
        panel->setAutoFillBackground(true);
        QFont bold = font();
        bold.setBold(true);
        FTitle->setFont(bold);
        FText->setFrameShape(QFrame::NoFrame);
        FText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Drops the document's own margin, which would indent the text against the title.
        FText->document()->setDocumentMargin(0);
        auto* column = new QVBoxLayout(panel);
        column->addWidget(FTitle);
        column->addWidget(FText);
        Body().addWidget(panel, 1);
    }

    void AddSearchRow() {
        FKeyword->setPlaceholderText("在这里输入关键字进行查找");
        QToolButton* first = NewToolButton(TIcon::Find, "重新查找", [this] { SearchFromStart(); });
        first->setObjectName("SpeedButton1");
        auto* next = NewNamed<QToolButton>("SpeedButton2");
        next->setText("->");
        next->setToolTip("继续查找下一个");
        Connect(next, &QToolButton::clicked, [this] { SearchOn(); });
        QBoxLayout& row = AddCrossBox(Body());
        row.addWidget(FKeyword);
        row.addWidget(first);
        row.addWidget(next);
    }

    // The index must be valid, as it isn't checked here. Disabling the buttons at the ends keeps
    // their steps in range: with three tips, index 0 disables FPriorBtn and index 2 disables
    // FNextBtn.
    void ShowTip(int index) {
        FCurrentTip = index;
        FTitle->setText(Tips()[index].Title);
        FText->setPlainText(Tips()[index].Text);
        FPriorBtn->setEnabled(index > 0);
        FNextBtn->setEnabled(index < TipCount() - 1);
    }

    /// Shows the next tip after the last hit that holds the keyword; false when there is none.
    bool FindNext() {
        // Increments first, so kNotFound (-1) starts at tip 0 and a hit at 4 goes on from 5.
        while (++FLastFound < TipCount()) {
            const TQvTipItem& tip = Tips()[FLastFound];
            // Both sides are put in upper case, so case doesn't matter.
            if ((TText(tip.Title) + tip.Text).Upper().Contains(FLastKeyword.Upper())) {
                ShowTip(FLastFound);
                return true;
            }
        }
        // Marks the search as finished, which SearchOn checks.
        FLastFound = kNotFound;
        return false;
    }

    void SearchFromStart() {
        if (FKeyword->text().isEmpty()) {
            ShowWarning("请输入要查找的关键字!");
            return;
        }
        // Keeps a copy, so that editing the field later doesn't change what SearchOn looks for.
        FLastKeyword = TText(FKeyword->text());
        FLastFound = kNotFound;
        if (!FindNext()) {
            ShowInfo("查找完成，没有找到相应的信息。");
        }
    }

    void SearchOn() {
        // Does nothing before the first search. After a finished one the test for kNotFound skips
        // FindNext, which would otherwise begin again at tip 0; the message is repeated until
        // SearchFromStart finds something.
        if (!FLastKeyword.IsEmpty() && (FLastFound == kNotFound || !FindNext())) {
            ShowInfo("查找关键字[" + FLastKeyword.Wide() + "]完成。");
        }
    }

    int FCurrentTip = 0;
    int FLastFound = kNotFound;
    TText FLastKeyword;
    QLabel* FTitle = NewNamed<QLabel>("Label1");
    QPlainTextEdit* FText = NewReadOnlyMemo("Memo1");
    QLineEdit* FKeyword = NewNamed<QLineEdit>("Edit1");
    // The handlers read FCurrentTip when clicked, so they step from the tip on show, including one
    // that a search brought up.
    QPushButton* FPriorBtn = &AddButton("上一条", [this] { ShowTip(FCurrentTip - 1); });
    QPushButton* FNextBtn = &AddButton("下一条", [this] { ShowTip(FCurrentTip + 1); });
};

}  // namespace

void ShowTips() {
    TQvTipForm().ShowModal();
}

}  // namespace qv
