/*
 * Keeps the process-wide list of add-in classes and makes objects from class descriptors.
 * Descriptors are compared by address, so a class needs a single one that outlives its entry. A
 * new add-in object finds its class by name, a stored kind by its numeric code.
 */
#include "model/object_registry.h"

#include <algorithm>
#include <limits>

#include "model/cell.h"
#include "model/cells/format_manager.h"
#include "model/report_context.h"

namespace qv {
namespace {

// Early templates name the plain cell by this code.
constexpr std::uint16_t kOldCellCode = 1236;

// The local static is built on the first call, so classes can register during static
// initialisation whatever the order of the files.
std::vector<TQvAddInObjectInfo>& AddIns() {
    static std::vector<TQvAddInObjectInfo> addIns;
    return addIns;
}

void Register(const TQvClass& objectClass, const TText& glyphName, const TText& hint, bool onDialogPage) {
    if (std::ranges::find(AddIns(), &objectClass, &TQvAddInObjectInfo::Class) == AddIns().end()) {
        AddIns().push_back({&objectClass, glyphName.IsEmpty() ? "QV_DEFAULTICON" : glyphName, hint, onDialogPage});
    }
}

const TQvClass& AddInClassByName(const TText& className) {
    for (const TQvAddInObjectInfo& addIn : AddIns()) {
        if (className.Bytes() == addIn.Class->Name) {
            return *addIn.Class;
        }
    }
    // Grows over the life of the process, so the message names the classes missed so far: after
    // TQVFoo, a miss of TQVBar reports both, each ended by a carriage return.
    static TText missingClasses;
    missingClasses += className + '\r';
    throw EClassNotFound(missingClasses);
}

const TQvClass* ClassOfKind(TQvObjectKind kind, const TText& className) {
    switch (kind) {
        case TQvObjectKind::Cell: return &TQvReportCell::kClass;
        case TQvObjectKind::Picture: return PictureCellClass();
        default: return &AddInClassByName(className);
    }
}

bool HasCode(const TQvClass& objectClass, std::uint16_t code) {
    return objectClass.KindCode == code || objectClass.AlternateCode == code;
}

}  // namespace

std::unique_ptr<TQvReportCell> TQvClass::CreateCell() const {
    if (this == &TQvReportCell::kClass) {
        return std::make_unique<TQvReportCell>();
    }
    std::unique_ptr<TQvView> view = Create();
    // Tested before release(), so that the unique_ptr still frees the view when this raises.
    if (!dynamic_cast<TQvReportCell*>(view.get())) {
        throw EError(TText(Name) + "不是单元格对象!");
    }
    return std::unique_ptr<TQvReportCell>(static_cast<TQvReportCell*>(view.release()));
}

const std::vector<TQvAddInObjectInfo>& AddInObjects() {
    return AddIns();
}

void RegisterAddInObject(const TQvClass& objectClass, const TText& glyphName, const TText& hint) {
    Register(objectClass, glyphName, hint, false);
}

void RegisterAddInNonVisual(const TQvClass& objectClass, const TText& glyphName, const TText& hint) {
    Register(objectClass, glyphName, hint, true);
}

void UnregisterAddInObject(const TQvClass& objectClass) {
    std::erase_if(AddIns(), [&](const TQvAddInObjectInfo& addIn) { return addIn.Class == &objectClass; });
}

const TQvClass*& PictureCellClass() {
    static const TQvClass* pictureClass = nullptr;
    return pictureClass;
}

std::unique_ptr<TQvView> CreateReportObject(TQvObjectKind kind, const TText& className) {
    const TQvClass* objectClass = ClassOfKind(kind, className);
    if (!objectClass) {
        return nullptr;
    }
    std::unique_ptr<TQvView> view = objectClass->Create();
    view->ObjectID = NextObjectID();
    // Only a cell gets the current report; another view keeps what its constructor set.
    if (dynamic_cast<TQvReportCell*>(view.get())) {
        view->Report = CurReport();
    }
    return view;
}

int NextObjectID() {
    static int last = 0;
    // Steps from the largest int back to 1 without overflow: 2147483647 % 2147483647 + 1 is 1.
    last = last % std::numeric_limits<int>::max() + 1;
    return last;
}

// The first match wins: plain cell, format kinds, add-ins, and the early code last, so a
// registered class that uses that code is found before it. Each format kind must have a CellClass,
// which is read without a test.
const TQvClass* FindCellClassByCode(std::uint16_t code) {
    if (HasCode(TQvReportCell::kClass, code)) {
        return &TQvReportCell::kClass;
    }
    for (const TQVFormatItem& kind : FormatManager().Items()) {
        if (HasCode(*kind.CellClass, code)) {
            return kind.CellClass;
        }
    }
    for (const TQvAddInObjectInfo& addIn : AddIns()) {
        if (HasCode(*addIn.Class, code)) {
            return addIn.Class;
        }
    }
    return code == kOldCellCode ? &TQvReportCell::kClass : nullptr;
}

// The sum wraps at 16 bits and does not depend on byte order: "AB" and "BA" both give 65 + 66 =
// 131.
std::uint16_t StringKindCode(const TText& text) {
    std::uint16_t sum = 0;
    for (const char byte : text.Bytes()) {
        // The cast keeps bytes above 127 positive where char is signed.
        sum += static_cast<unsigned char>(byte);
    }
    return sum;
}

}  // namespace qv
