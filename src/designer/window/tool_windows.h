// The field browser and the inspector in their dock site, which becomes the centre of the client panel and owns them.
#pragma once

#include <memory>

namespace qv {

class TInspectorBinding;
class TQvDesignForm;
class TQvInsFieldsForm;
class TQvInspForm;
class TToolWindow;

class TToolWindows {
public:
    explicit TToolWindows(TQvDesignForm& form);
    ~TToolWindows();

    void ShowInspector(bool show);
    void ShowFieldBrowser(bool show);
    void FillInspector();
    void RefreshFields();

    TQvInspForm& Inspector() const { return *FInspector; }
    const TToolWindow& InspectorWindow() const { return *FInspectorWindow; }
    const TToolWindow& BrowserWindow() const { return *FBrowserWindow; }

private:
    TQvDesignForm& FForm;
    TQvInsFieldsForm* FBrowser;
    TQvInspForm* FInspector;
    TToolWindow* FBrowserWindow = nullptr;
    TToolWindow* FInspectorWindow = nullptr;
    std::unique_ptr<TInspectorBinding> FBinding;
};

}  // namespace qv
