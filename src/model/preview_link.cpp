/*
 * Holds the one set of preview hooks, created on first use.
 */
#include "model/preview_link.h"

namespace qv {

TQvPreviewLink& PreviewLink() {
    static TQvPreviewLink link;
    return link;
}

}  // namespace qv
