/*
 * Answers the automation calls of the Excel export without the application. An object is just a
 * path: a block of cells and the member names that led to it. Answer gets each call with the path
 * of its object and raises, records or hands out a further object, whose path comes from Follow.
 * Property puts to a block of cells end in FCells and other puts in Log, and the tests read these
 * two stores through Show, Logged and Log itself.
 */
#include "export/excel/fake_excel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "platform/errors.h"
#include "platform/files.h"

namespace qv::test {
namespace {

// "B12" becomes x 2 and y 12. The name must have a single column letter, A to Z.
QPoint CellOf(const TOleVariant& name) {
    return {name.Wide().at(0).unicode() - u'A' + 1, name.Wide().mid(1).toInt()};
}

// An argument left out keeps its place as an empty text, so the commas still show the positions.
QString ArgumentText(const TScriptedCall& call) {
    QStringList texts;
    for (const TOleVariant& argument : call.Arguments) {
        texts << (argument.IsMissing() ? QString() : argument.Wide());
    }
    return texts.join(',');
}

// The number test comes first, so "-5" reads "#-5" and not "formula". One leading apostrophe is
// taken off: "''a" reads "'a".
QString AsTyped(const QString& entry) {
    bool isNumber = false;
    const double number = entry.toDouble(&isNumber);
    if (isNumber) {
        return "#" + QString::number(number);
    }
    if (!entry.isEmpty() && QString("=+-@").contains(entry[0])) {
        return "formula";
    }
    return entry.startsWith('\'') ? entry.mid(1) : entry;
}

QString AreaText(const QRect& cells) {
    return QString("%1,%2 %3x%4").arg(cells.x()).arg(cells.y()).arg(cells.width()).arg(cells.height());
}

}  // namespace

// The factory holds a pointer to the fake, which therefore must not move. FServer is declared
// last, so it starts after the stores are built and ends before they are destroyed.
TFakeExcel::TFakeExcel() : FServer("Excel.Application", [this] { return Object({}); }) {}

TRef<IDispatch> TFakeExcel::Object(const TPath& path) {
    return MakeScriptedObject([this, path](const TScriptedCall& call) { return Answer(path, call); });
}

TOleVariant TFakeExcel::Answer(const TPath& path, const TScriptedCall& call) {
    // The file is written before the error is raised, like a save that breaks off halfway.
    if (call.Name == "SaveAs") {
        WriteFile(call.Arguments.front().Wide(), call.Name == FailingMember ? "half" : "saved");
    }
    // As the application, which takes no row taller than 409.5 points.
    if (call.Name == FailingMember ||
        (call.IsPut && call.Name == "RowHeight" && ArgumentText(call).toDouble() > 409.5)) {
        throw EError(call.Name + " failed");
    }
    // Tested ahead of the puts to cells, so that a merge goes to Log with its area and not into
    // FCells.
    if (call.Name == "MergeCells") {
        Log << "Merge " + AreaText(path.Cells);
    } else if (call.Name == "PasteSpecial") {
        Log << "Paste " + AreaText(path.Cells) + " " + QGuiApplication::clipboard()->image().pixelColor(5, 5).name();
    } else if (call.Name == "Select") {
        FSelection = path;
    } else if (call.IsPut && path.Cells.isValid()) {
        PutCells(path, call.Name, call.Arguments.back());
    } else if (call.IsPut) {
        Log << path.Members + call.Name + "=" + ArgumentText(call);
    } else if (QStringList{"Open", "Save", "SaveAs", "Quit"}.contains(call.Name)) {
        Log << call.Name + "(" + ArgumentText(call) + ")";
    } else {
        return Object(Follow(path, call)).Get();
    }
    return {};
}

TFakeExcel::TPath TFakeExcel::Follow(const TPath& path, const TScriptedCall& call) const {
    if (call.Name == "Range") {
        // QRect includes both corners: "A1" and "B3" give 2x3 cells.
        return {QRect(CellOf(call.Arguments[0]), CellOf(call.Arguments[1])), {}};
    }
    if (call.Name == "Selection") {
        return FSelection;
    }
    if (QStringList{"Add", "WorkSheets", "ActiveSheet"}.contains(call.Name)) {
        return {};
    }
    if (call.Arguments.empty() && QStringList{"Application", "Cells", "Rows", "Columns"}.contains(call.Name)) {
        return path;
    }
    // Font gives "Font." and Borders.Item(9) gives "Borders.Item(9)."; with the name of the put
    // they form the keys that Show looks up.
    return {path.Cells, path.Members + call.Name + (call.Arguments.empty() ? "." : "(" + ArgumentText(call) + ").")};
}

void TFakeExcel::PutCells(const TPath& path, const QString& name, const TOleVariant& value) {
    const QRect& area = path.Cells;
    for (int row = 0; row < area.height(); ++row) {
        for (int column = 0; column < area.width(); ++column) {
            // A value comes as an array with one element for each cell, counted from 0, and other
            // properties as one value for the whole area. A later put replaces an earlier one.
            FCells[{path.Members + name, area.x() + column, area.y() + row}] =
                name == "Value" ? AsTyped(value.Element(row, column).Wide()) : value.Wide();
        }
    }
}

QString TFakeExcel::Show(const QString& property, int columns, int rows) const {
    QStringList lines;
    for (int row = 1; row <= rows; ++row) {
        QStringList line;
        for (int column = 1; column <= columns; ++column) {
            const auto cell = FCells.find({property, column, row});
            // A cell that was never put reads the same as one that was put empty.
            line << (cell == FCells.end() ? QString() : cell->second);
        }
        lines << line.join('|');
    }
    return lines.join('/');
}

QStringList TFakeExcel::Logged(const QString& start) const {
    QStringList entries = Log;
    entries.removeIf([&](const QString& entry) { return !entry.startsWith(start); });
    return entries;
}

}  // namespace qv::test
