// TQvInterpretator compiles scripts into compiled lines and runs those. Names, assignments and calls go to three
// virtual operations, which do nothing here.
//
// Templates store compiled lines, so their bytes are binding; compiled_line.h has the layout.
#pragma once

#include <unordered_map>

#include "platform/string_list.h"
#include "script/parser.h"

namespace qv {

class TQvInterpretator {
public:
    TQvInterpretator();
    virtual ~TQvInterpretator() = default;
    TQvInterpretator(const TQvInterpretator&) = delete;
    TQvInterpretator& operator=(const TQvInterpretator&) = delete;

    virtual void GetValue(const TText& /*name*/, TVariant& /*value*/) {}
    virtual void SetValue(const TText& /*name*/, const TVariant& /*value*/) {}
    virtual void DoFunction(const TText& /*name*/, const TVariant& /*p1*/, const TVariant& /*p2*/,
                            const TVariant& /*p3*/, TVariant& /*result*/) {}

    /// Replaces both lists. The first error ends the compilation, as "Line 3/14: ..."; the lines before it can run.
    void PrepareScript(const TStringList& source, TStringList& compiled, TStringList& errors);
    /// Takes a copy, because a script can change or free the object that holds its lines.
    void DoScript(TStringList compiled);

    TQVParser Parser;

private:
    /// Runs one line and returns the number of the line to run next.
    int RunLine(const TText& line, int number);
    void RunAssignment(const TText& line);

    /// By source text: every copy of a cell compiles its script again.
    std::unordered_map<TText, TStringList> FCompiledSources;
};

/// Reads compiled lines back from TStringList::Text(). They hold the bytes 10 and 13, at which FromText would cut.
TStringList CompiledLinesFromText(const TText& text);

}  // namespace qv
