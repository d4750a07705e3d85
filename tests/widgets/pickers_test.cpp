/*
 * Checks the font, colour, line style and popup controls, the panel's gradients and the icons.
 * Input goes in as keys or clicks at fixed pixels, and the outcome is read from the selected value
 * or from the pixels drawn. Those coordinates depend on the layout of the controls, so a change of
 * their cell sizes or margins means new numbers here.
 */
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "support/test_support.h"
#include "support/user_input.h"
#include "widgets/color_box.h"
#include "widgets/font_boxes.h"
#include "widgets/icons.h"
#include "widgets/line_style_box.h"
#include "widgets/panel.h"
#include "widgets/popup_panel.h"

namespace qv {
namespace {

void TypeOver(QComboBox& box, const char* keys) {
    box.lineEdit()->selectAll();
    QTest::keyClicks(&box, keys);
}

// The size and face boxes are linked to Name before the font is set, so that it reaches them too.
// Tests then read the combined font back from Name.
struct FontBoxes : testing::Test {
    FontBoxes() {
        Name.SetSizeBox(&Size);
        Name.SetOutlineBox(&Face);
        Name.SetSelFont(TFont("方正未装体", 9, kFontBold | kFontItalic | kFontUnderline));
    }

    TQvFontBox Name;
    TQvFontSizeBox Size;
    TQvFontOutlineBox Face;
};

TEST_F(FontBoxes, ShowAndChangeOneFont) {
    EXPECT_EQ(Name.currentText(), "方正未装体");
    EXPECT_EQ(Size.currentText(), "9");
    EXPECT_EQ(Face.currentText(), "Bold Italic");
    EXPECT_GE(Name.findText("宋体"), 0);

    // The "x" is dropped, so "1x4" gives 14. The face "b" stands for Bold: it takes the italic
    // away but leaves the underline, which is no part of a face.
    TypeOver(Size, "1x4");
    TypeOver(Face, "b");
    EXPECT_EQ(Name.SelFont(), TFont("方正未装体", 14, kFontBold | kFontUnderline));

    test::ShowActive(Name);
    QTest::keyClick(&Name, Qt::Key_Down);
    QTest::keyClick(Name.view(), Qt::Key_End);
    test::Screenshot(*Name.view()->window(), "font_list");
    QTest::keyClick(Name.view(), Qt::Key_Return);
    EXPECT_EQ(Name.SelFont().Name.Wide(), Name.itemText(Name.count() - 1));
}

TEST_F(FontBoxes, IgnoreTextsThatAreNoSizeOrFace) {
    const TFont before = Name.SelFont();
    Size.lineEdit()->selectAll();
    // The number is too large for a 32-bit int, and the font must stay as it was.
    Size.lineEdit()->insert("99999999999999");
    TypeOver(Face, "xyz");
    EXPECT_EQ(Name.SelFont(), before);
}

TEST(ColorBox, FollowsTheMouseAndTheSelectedColour) {
    TQvColorBox box;
    box.SelectColor(MakeColor(0x92, 0x30, 0x60));
    EXPECT_EQ(box.ActiveIndex(), 30);
    // With no cell under the mouse, the active cell goes back to the selected one, 30.
    box.SetActiveIndex(TQvColorBox::kNoCell);
    EXPECT_EQ(box.ActiveIndex(), 30);
    // A colour that the box does not offer leaves nothing selected.
    box.SelectColor(0x010203);
    EXPECT_EQ(box.GetSelectedColor(), kColorNone);

    box.SetShowAuto(false);
    // The height is fixed because the cell positions below rest on it: at the left edge, y = 93
    // hits no cell and y = 97 is already cell 40.
    box.setFixedHeight(134);
    EXPECT_EQ(box.CellAt(0, 17), 0);
    EXPECT_EQ(box.CellAt(0, 93), TQvColorBox::kNoCell);
    EXPECT_EQ(box.CellAt(0, 97), 40);

    TColor clicked = kColorNone;
    box.OnClick = [&] { clicked = box.GetSelectedColor(); };
    // The cell under the release counts, not the one under the press.
    test::Drag(box, {100, 5}, {9, 45});
    EXPECT_EQ(clicked, kColorRed);
    EXPECT_EQ(test::Screenshot(box, "color_box").pixelColor(9, 45), QColor(Qt::red));
}

TEST(PopupPanel, HangsFromTheRightEdgeOfItsAnchor) {
    QWidget anchor(nullptr, Qt::FramelessWindowHint);
    anchor.setGeometry(500, 100, 23, 20);
    test::ShowActive(anchor);
    TQvPopupPanel panel(&anchor);
    panel.resize(161, 100);
    int closed = 0;
    panel.OnClose = [&] { ++closed; };

    panel.Popup(anchor);
    // The panel is 161 wide and the anchor 23, so its left edge lies 138 pixels left of the
    // anchor's and their right edges meet. The 20 is the anchor's height, which puts the panel
    // right below it.
    EXPECT_EQ(panel.geometry().topLeft(), anchor.mapToGlobal(QPoint(23 - 161, 20)));
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_FALSE(panel.IsPoppedUp());
    EXPECT_EQ(closed, 1);
}

TEST(LineStyleBox, PicksTheSampleUnderTheClick) {
    TQVLineStyleBox box;
    QTest::mouseClick(&box, Qt::LeftButton, {}, {95, 50});
    EXPECT_EQ(box.GetSelectedStyle(), (TQvLineStyleItem{TQvLineStyle::Dash, 2}));
    QTest::mouseClick(&box, Qt::LeftButton, {}, {95, 140});
    EXPECT_EQ(box.SelIndex(), 9);
    box.SetLineColor(kColorRed);
    // The pixel lies on a sample line, which must take the new colour.
    EXPECT_EQ(test::Screenshot(box, "line_style_box").pixelColor(30, 32), QColor(Qt::red));
}

TEST(Gradient, PutsEachColourWhereItsKindSays) {
    using enum TGradientDirection;
    // First is a point that must be nearly black, the begin colour, and Second one that must be
    // nearly white, the end colour. In the 160 by 80 panel the far corner is {159, 79}. For
    // gdHorizontalCenter the bottom row is dark and the middle row, y = 40, is light.
    const struct {
        TGradientDirection Kind;
        QPoint First;
        QPoint Second;
    } cases[] = {
        {gdDiagonalUp, {0, 79}, {159, 0}},     {gdDiagonalDown, {0, 0}, {159, 79}},
        {gdHorizontalEnd, {80, 0}, {0, 79}},   {gdHorizontalCenter, {9, 79}, {0, 40}},
        {gdHorizontalBox, {0, 40}, {45, 40}},  {gdVerticalEnd, {0, 79}, {159, 0}},
        {gdVerticalCenter, {159, 9}, {80, 0}}, {gdVerticalBox, {80, 0}, {80, 25}},
        {gdSquareBox, {80, 79}, {80, 40}},     {gdBigSquareBox, {0, 0}, {45, 25}},
    };
    for (const auto& c : cases) {
        // Without the border, points on the very edge show the gradient itself.
        TQvPanel panel(nullptr, {.ShowGradient = true,
                                 .GradientDirect = c.Kind,
                                 .BeginColor = Qt::black,
                                 .EndColor = Qt::white,
                                 .ShowBorder = false});
        panel.resize(160, 80);
        const QImage image = panel.grab().toImage();
        EXPECT_LT(qGray(image.pixel(c.First)), 10) << static_cast<int>(c.Kind);
        EXPECT_GT(qGray(image.pixel(c.Second)), 245) << static_cast<int>(c.Kind);
    }
}

TEST(Icons, EachDrawsAPictureOfItsOwn) {
    QImage blank(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    // Starting with the blank picture makes an icon that draws nothing fail as well. Images of
    // different formats never compare equal, so the format of the blank matters.
    QList<QImage> seen{blank};
    for (int icon = 0; icon < kIconCount; ++icon) {
        const QImage image = Icon(static_cast<TIcon>(icon)).pixmap(kIconSize).toImage();
        EXPECT_FALSE(seen.contains(image)) << icon;
        seen << image;
    }
}

}  // namespace
}  // namespace qv
