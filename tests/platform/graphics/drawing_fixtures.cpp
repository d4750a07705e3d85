/*
 * Draws a fixed sample form and measures images, for tests that compare drawings. DrawSampleForm
 * lays down the background and rules, then calls the text and shape helpers on the same canvas,
 * where pen, brush and font carry over from step to step. The measuring functions reduce an image
 * to rows, bounds or sums, with white as the background throughout. ForEachDamagedCopy is separate
 * from drawing and feeds altered bytes to a reader under test.
 */
#include "drawing_fixtures.h"

#include <random>

#include <QPainter>

#include "platform/graphics/picture.h"

namespace qv::test {
namespace {

void DrawSampleText(TCanvas& canvas) {
    canvas.SetFont(TFont("黑体", 16, kFontBold, kColorBlue));
    canvas.DrawText("销售发票 Invoice", {10, 10, 410, 40}, kTextCenter | kTextVCenter);
    canvas.SetFont(TFont("宋体", 9));
    // The box is 136 pixels wide, so this sentence has to wrap over several lines.
    canvas.DrawText("货物名称：不锈钢螺栓（M8），stainless steel bolts, 共一千二百件。", {14, 44, 150, 110},
                    kTextWordBreak | kTextEditControl);
    canvas.SetFont(TFont("宋体", 9, kFontBold));
    canvas.TextOut(160, 44, "加粗 Bold ￥1,234.50");
    canvas.SetFont(TFont("楷体", 12, kFontItalic | kFontUnderline, kColorRed));
    canvas.TextOut(160, 62, "倾斜 Italic");
    canvas.SetFont(TFont("Arial", 10, kFontStrikeOut));
    canvas.TextRect({160, 84, 270, 100}, 160, 84, "Arial 中文 clipped at the edge");

    TLogFont turned = TFont("Times New Roman", 12).ToLogFont();
    // Escapement counts tenths of a degree, so 900 is a quarter turn, with the text running up
    // from its starting point.
    turned.Escapement = 900;
    canvas.SetFont(turned);
    canvas.TextOut(385, 280, "Turned 旋转");
}

void DrawSampleShapes(TCanvas& canvas) {
    canvas.Pen = {kColorBlue, 1, TPenStyle::Dot};
    canvas.Line(20, 125, 200, 125);
    // Ends the dotted pen; the outlines of all the following figures use this one.
    canvas.Pen = {kColorBlack};
    canvas.Line(210, 120, 280, 135);
    canvas.Brush = {MakeColor(255, 200, 0)};
    // The two points give directions from the centre (60, 180) and need not lie on the ellipse:
    // the second is a corner of the box. The brush set above also fills the ellipse that follows.
    canvas.Pie({20, 140, 100, 220}, {100, 180}, {20, 140});
    canvas.Ellipse({110, 140, 190, 190});
    canvas.Brush = {kColorGreen, TBrushStyle::DiagCross};
    canvas.RoundRect({200, 140, 280, 190}, 20, 20);
    canvas.Brush = {kColorSilver};
    canvas.Polygon(std::array<TPoint, 3>{{{300, 190}, {330, 140}, {360, 190}}});
}

}  // namespace

void DrawSampleForm(TCanvas& canvas) {
    canvas.FillRect({10, 10, 410, 40}, MakeColor(220, 235, 255));
    // Without this the frame would be filled and would cover the title background painted just
    // before.
    canvas.Brush = kNoBrush;
    // The far edges are left out when drawing, so 411 and 291 put the border on 410 and 290, in
    // line with the rules.
    canvas.Rectangle({10, 10, 411, 291});
    canvas.Line(10, 40, 410, 40);
    // Stays in force until DrawSampleShapes sets its own pen.
    canvas.Pen = {kColorRed, 3};
    canvas.Line(10, 112, 410, 112);
    DrawSampleText(canvas);
    DrawSampleShapes(canvas);
    canvas.StretchDraw({120, 220, 184, 284}, TPicture(QuarteredImage()));
}

QImage QuarteredImage(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The fourth quarter is the white fill showing through. An odd size rounds half down, which
    // leaves one more white row and column at the far edges.
    const int half = size / 2;
    painter.fillRect(0, 0, half, half, Qt::red);
    painter.fillRect(half, 0, half, half, Qt::green);
    painter.fillRect(0, half, half, half, Qt::blue);
    return image;
}

TColor ColorAt(const QImage& image, int x, int y) {
    return FromQColor(image.pixelColor(x, y));
}

// Compares with pure white, so even the palest smoothed edge pixel counts as ink.
std::string RowOf(const QImage& image, int y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
        row += ColorAt(image, x, y) == kColorWhite ? '.' : '#';
    }
    return row;
}

TRect InkBounds(const QImage& image) {
    // Starts empty and grows by each row's span from first to last ink, with one added to make the
    // far edges exclusive. An image without ink returns the empty rectangle.
    TRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const std::string row = RowOf(image, y);
        if (const std::size_t first = row.find('#'); first != std::string::npos) {
            bounds = bounds.United({static_cast<int>(first), y, static_cast<int>(row.rfind('#')) + 1, y + 1});
        }
    }
    return bounds;
}

int InkAmount(const QImage& image) {
    int darkness = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Grey pixels count in part and are added up before the division, so two half-dark
            // pixels make about one black one. The remainder is dropped.
            darkness += 0xFF - qGray(image.pixel(x, y));
        }
    }
    return darkness / 0xFF;
}

int DifferingPixels(const QImage& first, const QImage& second) {
    if (first.size() != second.size()) {
        // One more than the first image has pixels, so images of different size exceed any count
        // that equal sizes could give.
        return first.width() * first.height() + 1;
    }
    int count = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            count += first.pixel(x, y) != second.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

// The bytes must not be empty, since positions are taken modulo the length. The environment
// variable can raise the number of rounds but not lower it below 100, and the fixed seed makes a
// failure repeatable.
void ForEachDamagedCopy(const QByteArray& bytes, const std::function<void(const QByteArray&)>& use) {
    constexpr char kExtremes[] = {'\x00', '\x7F', '\x80', '\xFF'};
    const int rounds = std::max(100, qEnvironmentVariableIntValue("QV_DAMAGE_ROUNDS"));
    std::mt19937 random(1);
    for (int round = 0; round < rounds; ++round) {
        QByteArray copy = bytes;
        // Rounds change one to eight bytes in turn; positions may coincide.
        for (int change = 0; change <= round % 8; ++change) {
            const auto value = random();
            // An even value picks an extreme by its next bits, for example 6 / 2 % 4 = 3 for 0xFF.
            // An odd one supplies its second byte.
            copy[random() % copy.size()] = value % 2 == 0 ? kExtremes[value / 2 % 4] : static_cast<char>(value >> 8);
        }
        // Every tenth round is also cut, to any length from zero to one byte less than the whole.
        use(round % 10 == 0 ? copy.left(random() % copy.size()) : copy);
    }
}

}  // namespace qv::test
