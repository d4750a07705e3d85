#pragma once

#include "platform/errors.h"

namespace qv {

/// Bytes that are not a valid picture, bitmap or metafile, or a picture format that is not known.
class EInvalidGraphic : public EError {
public:
    using EError::EError;
};

}  // namespace qv
