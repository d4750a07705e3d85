// Compiles a script into compiled lines (compiled_line.h). A script is one statement; text after it is ignored.
//
//   BEGIN s; s END      IF c THEN s [ELSE s]     WHILE c DO s      REPEAT s; s UNTIL c      FOR v := a TO b DO s
//   10: s               GOTO 10                  v := e            v[i] := e                Call(a, b)      Call
//
// Keywords count only as whole words between blanks. Comments are {in braces} or follow //.
#pragma once

#include <optional>

#include "platform/string_list.h"

namespace qv {

struct TCompiledScript {
    /// After an error, the lines before it; their open jumps lead past the end.
    TStringList Lines;
    /// "Line 3/14: ..."
    std::optional<TText> Error;
};

TCompiledScript CompileScript(const TStringList& source);

}  // namespace qv
