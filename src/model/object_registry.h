// The classes whose objects a template stores: their descriptors, the palette of the designer,
// and the factory. Descriptors are constants that their classes own.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/errors.h"
#include "platform/text.h"

namespace qv {

class TQvReportCell;
class TQvView;

/// Every stored class declares `static const TQvClass kClass;`, returns it from Class() and
/// defines it as `const TQvClass TQVFoo::kClass{"TQVFoo", code, alternate, CreateView<TQVFoo>};`.
struct TQvClass {
    const char* Name;
    std::uint16_t KindCode;       ///< written in front of the object's record
    std::uint16_t AlternateCode;  ///< also accepted by readers
    std::unique_ptr<TQvView> (*Create)();

    /// Create() for a class that must be a kind of cell; raises when it is not.
    std::unique_ptr<TQvReportCell> CreateCell() const;
};

template <class T>
std::unique_ptr<TQvView> CreateView() {
    return std::make_unique<T>();
}

/// How the factory makes an object; the designer keeps it to make the same again.
enum class TQvObjectKind : std::uint8_t { Cell = 0, Picture = 1, AddIn = 10 };

class EClassNotFound : public EError {
public:
    using EError::EError;
};

/// One entry of the designer's object palette.
struct TQvAddInObjectInfo {
    const TQvClass* Class;
    TText GlyphName;
    TText Hint;
    bool OnDialogPage;
};

const std::vector<TQvAddInObjectInfo>& AddInObjects();
/// Adds a class for report pages; one that is there already keeps its entry.
void RegisterAddInObject(const TQvClass& objectClass, const TText& glyphName, const TText& hint);
/// The same for dialog and data pages.
void RegisterAddInNonVisual(const TQvClass& objectClass, const TText& glyphName, const TText& hint);
void UnregisterAddInObject(const TQvClass& objectClass);

/// The class of picture cells; none until that kind is registered.
const TQvClass*& PictureCellClass();

/// A new object with a fresh ObjectID; a cell is bound to the current report. `className`
/// counts for add-ins only. None for a picture while no picture class is registered.
std::unique_ptr<TQvView> CreateReportObject(TQvObjectKind kind, const TText& className = {});
/// An identifier that no other object of the process has; never 0.
int NextObjectID();

/// The class that a stored kind code names, or none.
const TQvClass* FindCellClassByCode(std::uint16_t code);
/// The sum from which a new class takes its codes: over its upper-cased name and over its name.
std::uint16_t StringKindCode(const TText& text);

}  // namespace qv
