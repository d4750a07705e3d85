// The factors by which a filter enlarges the page.
#pragma once

namespace qv {

struct TExportScale {
    double X = 1;
    double Y = 1;
};

}  // namespace qv
