/*
 * Copies free objects as byte records and pastes them by creating new objects of the same class
 * and loading the records. A copy replaces the shared list; a paste only reads it, so the same
 * objects can be pasted repeatedly.
 */
#include "designer/commands/object_clipboard.h"

#include <algorithm>
#include <limits>

#include "model/report.h"

namespace qv {
namespace {

struct TCopiedObject {
    const TQvClass* Class;
    QByteArray Record;
    TPoint Place;
};

std::vector<TCopiedObject>& ObjectClipboard() {
    static std::vector<TCopiedObject> clipboard;
    return clipboard;
}

}  // namespace

bool HasCopiedObjects() {
    return !ObjectClipboard().empty();
}

void CopyObjects(std::span<TQvView* const> objects) {
    ObjectClipboard().clear();
    for (const TQvView* object : objects) {
        TMemoryStream record;
        object->SaveToStream(record);
        ObjectClipboard().push_back({&object->Class(), record.Bytes(), {object->Left, object->Top}});
    }
}

std::vector<TQvView*> PasteObjects(TQvReport& page, TPoint origin) {
    // Finds the top left corner of the whole group. Places (10, 20) and (40, 5) give the corner
    // (10, 5), and with the origin (100, 100) the copies land at (100, 115) and (130, 100).
    TPoint corner{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    for (const TCopiedObject& copied : ObjectClipboard()) {
        corner = {std::min(corner.X, copied.Place.X), std::min(corner.Y, copied.Place.Y)};
    }
    std::vector<TQvView*> pasted;
    for (const TCopiedObject& copied : ObjectClipboard()) {
        std::unique_ptr<TQvView> object = copied.Class->Create();
        object->Report = &page;
        TMemoryStream record(copied.Record);
        object->LoadFromStream(record);
        // The copy is not on the page yet, so the search cannot find the copy itself, but it does
        // see those added earlier in this paste.
        if (page.TopReport().FindObject(object->Name)) {
            object->CreateUniqueName();
        }
        object->SetPropValue("Name", object->Name);
        const TPoint place = origin + (copied.Place - corner);
        object->SetLeft(place.X);
        object->SetTop(place.Y);
        pasted.push_back(&page.AddObject(std::move(object)));
    }
    // Runs only when all copies are on the page, so each can find the others.
    std::ranges::for_each(pasted, &TQvView::AfterLoad);
    return pasted;
}

}  // namespace qv
