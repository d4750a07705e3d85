// The window that shows how far preparing has come. The designer layer has it, and start-up installs its factory;
// without one no progress is shown.
#pragma once

#include <functional>
#include <memory>

namespace qv {

class TQvReport;

/// Destroying the window closes it.
class TQvProgressWindow {
public:
    virtual ~TQvProgressWindow() = default;

    /// Shows the window, whose cancel button calls the report's StopPrepare.
    virtual void Start(TQvReport& report) = 0;
    virtual void StepPage() = 0;
};

using TProgressWindowFactory = std::function<std::unique_ptr<TQvProgressWindow>()>;

/// Assign to it to install a factory.
TProgressWindowFactory& ProgressWindowFactory();

}  // namespace qv
