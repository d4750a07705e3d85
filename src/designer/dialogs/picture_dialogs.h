// The dialogs that load, show, save and clear a picture. Both work on a copy and answer true for OK.
#pragma once

#include <functional>

namespace qv {

class TQVPicture;
class TQvReport;

/// The background picture with its placing. `beforeChange` runs on OK, before the page takes them.
bool EditBackPicture(TQvReport& page, const std::function<void()>& beforeChange = {});
/// The picture of a cell with its options.
bool EditPictureCell(TQVPicture& cell);

}  // namespace qv
