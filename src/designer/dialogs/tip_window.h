// The window of tips, which opens on a random one.
#pragma once

namespace qv {

void ShowTips();

}  // namespace qv
