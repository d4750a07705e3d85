/*
 * Paints icons from short text drawings at a requested size. IconImage prepares the coordinates,
 * PaintDrawing splits the text from IconDrawing into shapes, and the helpers above it turn words
 * into pens, brushes and points. A drawing can pull in shared parts, so the painting is recursive.
 * TIconEngine puts this behind a QIcon and renders again when the size changes; glyph names reach
 * the same path through a table.
 */
#include "widgets/icons.h"

#include <utility>

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

#include "widgets/icon_shapes.h"

namespace qv {
namespace {

constexpr std::pair<const char*, QRgb> kColors[] = {
    {"ink", 0x44505E},  {"grey", 0x9AA5B1}, {"mist", 0xE4E8ED},  {"paper", 0xFFFFFF},
    {"blue", 0x2470C8}, {"sky", 0xC4DEF8},  {"green", 0x24934D}, {"mint", 0xC3EBCF},
    {"red", 0xD43C33},  {"rose", 0xF9CFCB}, {"amber", 0xC98512}, {"sand", 0xFCDD95},
};

constexpr std::pair<std::string_view, TIcon> kGlyphs[] = {
    {"QV_ADODB", TIcon::Database},
    {"QV_ADODBCONTROL", TIcon::Database},
    {"QV_ADOQUERY", TIcon::Query},
    {"QV_ADOQUERYCONTROL", TIcon::Query},
    {"QV_ADOTABLE", TIcon::Table},
    {"QV_ADOTABLECONTROL", TIcon::Table},
    {"QV_BARCODEVIEW", TIcon::Barcode},
    {"QV_BDEDB", TIcon::AliasDatabase},
    {"QV_BDEDBCONTROL", TIcon::AliasDatabase},
    {"QV_BDEQUERY", TIcon::AliasQuery},
    {"QV_BDEQUERYCONTROL", TIcon::AliasQuery},
    {"QV_BDETABLE", TIcon::AliasTable},
    {"QV_BDETABLECONTROL", TIcon::AliasTable},
    {"QV_BEVELCONTROL", TIcon::Bevel},
    {"QV_BUTTONCONTROL", TIcon::Button},
    {"QV_CHARTVIEW", TIcon::Chart},
    {"QV_CHECKBOXCONTROL", TIcon::CheckBox},
    {"QV_COMBOBOXCONTROL", TIcon::ComboBox},
    {"QV_DATEEDITCONTROL", TIcon::DateEdit},
    {"QV_DBLOOKUPCONTROL", TIcon::LookupBox},
    {"QV_EDITCONTROL", TIcon::EditBox},
    {"QV_EMPTY", TIcon::OleObject},
    {"QV_INVALIDVALUE", TIcon::InvalidValue},
    {"QV_LABELCONTROL", TIcon::Label},
    {"QV_LISTBOXCONTROL", TIcon::ListBox},
    {"QV_MEMOCONTROL", TIcon::Memo},
    {"QV_MONEYVIEW", TIcon::Money},
    {"QV_OLEVIEW", TIcon::OleObject},
    {"QV_RADIOBUTTONCONTROL", TIcon::RadioButton},
    {"QV_REPORTVIEW", TIcon::ReportView},
    {"QV_RICHVIEW", TIcon::RichText},
    {"QV_SHAPE", TIcon::Picture},
};

// An empty or unknown name gives no brush, and a pen made from that draws nothing, so a style can
// leave out its outline or its fill.
QBrush NamedBrush(const QString& name) {
    for (const auto& [known, rgb] : kColors) {
        if (name == known) {
            return QColor(rgb);
        }
    }
    return Qt::NoBrush;
}

void ApplyStyle(QPainter& painter, const QString& style) {
    const QString outline = style.section(u'/', 0, 0);
    const double width = outline.contains(u'*') ? outline.section(u'*', 1).toDouble() : 1;
    painter.setPen(QPen(NamedBrush(outline.section(u'*', 0, 0)), width, Qt::SolidLine,
                        width > 1 ? Qt::RoundCap : Qt::SquareCap, width > 1 ? Qt::RoundJoin : Qt::MiterJoin));
    painter.setBrush(NamedBrush(style.section(u'/', 1)));
}

QPolygonF ParsePoints(const QStringList& numbers) {
    QPolygonF points;
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2) {
        points << QPointF(numbers[i].toDouble(), numbers[i + 1].toDouble());
    }
    return points;
}

// Needs at least one point, the start. Each further three are two control points and an end, so 7
// points make two joined curves; leftovers are ignored.
QPainterPath CurvePath(const QPolygonF& points) {
    QPainterPath path(points.front());
    for (qsizetype i = 1; i + 2 < points.size(); i += 3) {
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    }
    return path;
}

// rect and oval use the bounds of their points, so two opposite corners in either order are
// enough. An unknown shape paints nothing.
void PaintShape(QPainter& painter, const QString& shape, const QPolygonF& points) {
    if (shape == u"rect") {
        painter.drawRect(points.boundingRect());
    } else if (shape == u"oval") {
        painter.drawEllipse(points.boundingRect());
    } else if (shape == u"line") {
        painter.drawPolyline(points);
    } else if (shape == u"poly") {
        painter.drawPolygon(points);
    } else if (shape == u"dot") {
        painter.drawPoints(points);
    } else if (shape == u"curve") {
        painter.drawPath(CurvePath(points));
    }
}

// Shapes are separated by ; and later ones cover earlier ones. A shape is a style, a shape name
// and coordinates, or the word use, a part name and optionally turn and flip. Both forms need
// their first two words, and a part must not lead back to itself.
void PaintDrawing(QPainter& painter, std::string_view drawing) {
    constexpr int kLastCentre = kIconSize - 1;
    for (const QString& shape :
         QString::fromLatin1(drawing.data(), std::ssize(drawing)).split(u';', Qt::SkipEmptyParts)) {
        const QStringList words = shape.split(u' ', Qt::SkipEmptyParts);
        painter.save();
        if (words[0] == u"use") {
            // Swaps x and y. A combined transform acts on the points before those already set, so
            // with both words the flip comes first: (2, 5) becomes (13, 5), then (5, 13).
            if (words.contains("turn")) {
                painter.setTransform({0, 1, 1, 0, 0, 0}, true);
            }
            if (words.contains("flip")) {
                painter.setTransform({-1, 0, 0, 1, kLastCentre, 0}, true);
            }
            PaintDrawing(painter, IconPartDrawing(words[1].toStdString()));
        } else {
            ApplyStyle(painter, words[0]);
            PaintShape(painter, words[1], ParsePoints(words.mid(2)));
        }
        painter.restore();
    }
}

class TIconEngine : public QIconEngine {
public:
    explicit TIconEngine(TIcon icon) : FIcon(icon) {}

    QIconEngine* clone() const override { return new TIconEngine(FIcon); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return QSize(1, 1).scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize square = actualSize(size, mode, state);
        // A new engine holds a null pixmap of size 0 by 0, so the first real request renders. The
        // kept pixmap is the coloured one; the grey form is made from it on request.
        if (FPixmap.size() != square) {
            FPixmap = QPixmap::fromImage(IconImage(FIcon, square.width()));
        }
        if (mode != QIcon::Disabled) {
            return FPixmap;
        }
        QStyleOption option;
        return QApplication::style()->generatedIconPixmap(mode, FPixmap, &option);
    }

    // Asks for device pixels: a 16 by 16 rectangle at a ratio of 2 gets a rendering of 32 pixels.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

private:
    TIcon FIcon;
    QPixmap FPixmap;  // the size asked for last
};

}  // namespace

QIcon Icon(TIcon icon) {
    return QIcon(new TIconEngine(icon));
}

QImage IconImage(TIcon icon, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return image;
    }
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = static_cast<double>(size) / kIconSize;
    // Scaling comes first, so the shift is half a drawing unit at any size. Whole coordinates then
    // mean pixel centres at size 16, from 0 to 15; at size 32 a 3 lands on (3 + 0.5) * 2 = 7.
    painter.scale(scale, scale);
    painter.translate(0.5, 0.5);
    PaintDrawing(painter, IconDrawing(icon));
    return image;
}

TIcon GlyphIcon(std::string_view name) {
    for (const auto& [known, icon] : kGlyphs) {
        if (known == name) {
            return icon;
        }
    }
    return TIcon::Component;
}

QImage GlyphImage(std::string_view name, int size) {
    return IconImage(GlyphIcon(name), size);
}

}  // namespace qv
