// TQvObject: the base of pages and of everything on them. It gives scripts and the inspector
// access by name. A class describes its names by overriding DefineProperties.
#pragma once

#include "platform/text.h"
#include "platform/variant.h"
#include "platform/weak_ref.h"

namespace qv {

struct TFont;
class TQvPropTable;
class TStringList;
struct TQvMethodArgs;
struct TQvPropRec;

class TQvObject : public TTrackable {
public:
    TQvObject() = default;
    TQvObject(const TQvObject&) = delete;
    TQvObject& operator=(const TQvObject&) = delete;
    virtual ~TQvObject() = default;

    // Names are matched without regard to case. An unknown name is ignored and reads as Null.
    virtual void SetPropValue(const TText& name, const TVariant& value);
    virtual TVariant GetPropValue(const TText& name);
    virtual TVariant DoMethod(const TText& name, const TVariant& p1, const TVariant& p2, const TVariant& p3);

    /// The table of this object's class (model/property_table.h); it lives as long as the process.
    const TQvPropTable& Properties() const;
    /// The listed property of that name, or none.
    const TQvPropRec* FindProperty(const TText& name) const;
    /// Reads every listed property and writes it back, which pushes it to a wrapped control.
    void RefreshProperties();

    TText Name;

protected:
    /// Runs once per class and PropertySet. An override calls its base first.
    virtual void DefineProperties(TQvPropTable& table) const = 0;
    /// Tells apart the tables of a class whose objects do not all list the same properties.
    virtual int PropertySet() const { return 0; }
};

/// Binds "FONT.NAME", "FONT.SIZE", "FONT.STYLE" and "FONT.COLOR" to an object's font.
void BindFontProps(TQvPropTable& table, TFont (*getFont)(TQvObject&), void (*setFont)(TQvObject&, const TFont&));

/// Binds the script face of a list of lines: `listName`.COUNT, the methods .ADD, .CLEAR, .DELETE
/// and .INDEXOF, and indexing (SETINDEXPROPERTY, GETINDEXPROPERTY).
void BindStringList(TQvPropTable& table, const TText& listName, TStringList (*getLines)(TQvObject&),
                    void (*setLines)(TQvObject&, const TStringList&));

/// The value of a method argument that arrived as the text of an expression.
TVariant EvaluateArgument(const TVariant& expression);

struct TQvObjectProperty {
    TQvObject* Object = nullptr;
    TText Property;
};

/// Resolves "Object.Property", "Page2.Property" or a property of the current object.
TQvObjectProperty ResolveObjectProperty(const TText& text);

}  // namespace qv
