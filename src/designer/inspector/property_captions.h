// The Chinese display captions of property names.
#pragma once

namespace qv {

class TText;

/// Without regard to case; none for a name that has no caption.
const TText* FindPropertyCaption(const TText& name);

}  // namespace qv
