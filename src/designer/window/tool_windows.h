// The field browser and the inspector in their dock site, which becomes the centre of the client panel and owns them.
#pragma once

#include <memory>

class QDockWidget;

namespace qv {

class TInspectorBinding;
class TQvDesignForm;
class TQvFieldBrowser;
class TQvInspForm;

class TToolWindows {
public:
    explicit TToolWindows(TQvDesignForm& form);
    ~TToolWindows();

    void ShowInspector(bool show);
    void ShowFieldBrowser(bool show);
    void FillInspector();
    void RefreshFields();

    const TQvInspForm& Inspector() const { return *FInspector; }
    const QDockWidget& InspectorWindow() const { return *FInspectorWindow; }
    const QDockWidget& BrowserWindow() const { return *FBrowserWindow; }

private:
    TQvDesignForm& FForm;
    TQvFieldBrowser* FBrowser;
    TQvInspForm* FInspector;
    QDockWidget* FBrowserWindow = nullptr;
    QDockWidget* FInspectorWindow = nullptr;
    std::unique_ptr<TInspectorBinding> FBinding;
};

}  // namespace qv
