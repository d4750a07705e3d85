// The frame in which servers send a compressed document. It is laid out like a gzip member, but its time field holds
// the Adler-32 of the content, most significant byte first, so a plain gzip file does not pass.
#pragma once

#include "platform/stream.h"

namespace qv {

/// Reads one frame, from the source's position to its end, and writes the content to `dest`.
/// Answers the name stored in the frame, if any. Raises EStreamError for a damaged frame.
TText GunzipStream(TStream& source, TStream& dest);

}  // namespace qv
