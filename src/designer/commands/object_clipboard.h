// The clipboard of free objects. It belongs to the process and holds the objects' records, not the objects.
#pragma once

#include <span>
#include <vector>

#include "model/view.h"

namespace qv {

bool HasCopiedObjects();
void CopyObjects(std::span<TQvView* const> objects);
/// Adds copies to the page, laid out as they were with their top left corner at `origin`, and returns them. A name that
/// the current report uses already is replaced.
std::vector<TQvView*> PasteObjects(TQvReport& page, TPoint origin);

}  // namespace qv
