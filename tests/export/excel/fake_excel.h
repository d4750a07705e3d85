// Serves "Excel.Application" while it lives, with one sheet that keeps what is put into its cells.
#pragma once

#include <map>
#include <tuple>

#include <QRect>
#include <QStringList>

#include "platform/automation/class_registry.h"
#include "support/scripted_object.h"

namespace qv::test {

class TFakeExcel {
public:
    TFakeExcel();

    /// One property of the cells in the area, such as "Font.Bold" or "Value": cells parted by "|", rows by "/".
    /// A value that was entered as a formula reads "formula", a number "#" and the number.
    QString Show(const QString& property, int columns, int rows) const;
    /// The entries of Log that begin with the text.
    QStringList Logged(const QString& start) const;

    /// Method calls, and puts to anything but cells: "Visible=True", "Rows(3).PageBreak=-4135", "Quit()".
    QStringList Log;
    /// A member of this name raises.
    QString FailingMember;

private:
    /// Where an object stands: a block of cells counted from 1, or none, and the members that led there.
    struct TPath {
        QRect Cells;
        QString Members;
    };

    TRef<IDispatch> Object(const TPath& path);
    TOleVariant Answer(const TPath& path, const TScriptedCall& call);
    TPath Follow(const TPath& path, const TScriptedCall& call) const;
    void PutCells(const TPath& path, const QString& name, const TOleVariant& value);

    std::map<std::tuple<QString, int, int>, QString> FCells;
    TPath FSelection;
    TLocalServer FServer;
};

}  // namespace qv::test
