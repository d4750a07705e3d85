// The editor of a list of text lines.
#pragma once

namespace qv {

class TStringList;

/// True for OK. Lines that the user did not touch stay as they are.
bool EditLines(TStringList& lines);

}  // namespace qv
