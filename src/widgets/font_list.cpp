/*
 * Builds the family table once, on the first FontList call: the resolver's face names are
 * deduplicated, sorted with CompareText and described from QFontDatabase. Callers share that one
 * constant vector, so fonts installed later do not appear.
 */
#include "widgets/font_list.h"

#include <algorithm>

#include <QFontDatabase>

#include "platform/graphics/font_resolver.h"

namespace qv {
namespace {

constexpr unsigned kAllFaces = 0xF;

TFontFamily DescribeFamily(const QString& name) {
    if (!QFontDatabase::hasFamily(name)) {
        return {name, true, kAllFaces};  // a stand-in serves every face
    }
    if (!QFontDatabase::isSmoothlyScalable(name)) {
        return {name, false, kAllFaces};
    }
    TFontFamily family{name, true, 0};
    for (const QString& style : QFontDatabase::styles(name)) {
        const bool bold = QFontDatabase::weight(name, style) > QFont::Medium;
        // Sets bit 2 * italic + bold, so several styles may share a bit. Weights above Medium
        // count as bold: a DemiBold italic style gives 2 * 1 + 1 = 3.
        family.Faces |= 1U << (2 * QFontDatabase::italic(name, style) + bold);
    }
    return family;
}

std::vector<TFontFamily> BuildFontList() {
    QStringList names = AvailableFaceNames();
    names.removeDuplicates();
    names.removeAll("Default");
    std::ranges::sort(names, [](const QString& a, const QString& b) { return CompareText(TText(a), TText(b)) < 0; });
    std::vector<TFontFamily> families;
    for (const QString& name : names) {
        families.push_back(DescribeFamily(name));
    }
    return families;
}

}  // namespace

const std::vector<TFontFamily>& FontList() {
    static const std::vector<TFontFamily> families = BuildFontList();
    return families;
}

}  // namespace qv
