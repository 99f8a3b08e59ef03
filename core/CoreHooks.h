#pragma once
// The seams of the main window that are filled from outside the editor:
// parts that live in their own libraries or come in later (the settings
// dialog's indent options, the file groups, the browser pane) and the
// command-line file, which tests replace to see it handed over. Everything
// else the window calls directly. An empty hook does nothing, so the window
// runs before every part is present.
#include <QString>
#include <functional>

struct CoreHooks {
    // ---- the main window's load ----
    // The indent options into the settings dialog that holds them.
    std::function<void()> PlaceIndentSettings;
    // The file groups' names into the group pane's list.
    std::function<void()> LoadGroupNames;
    // Opens the absolute path named on the command line.
    std::function<void(const QString& path)> OpenCommandLineFile;

    // ---- running ----
    std::function<void(const QString& target)> StartBrowser;
    // A picture file of the file pane (gif, jpg, jpeg, png) opens in the quick image dialog.
    std::function<void(const QString& path)> ShowPictureInQuickImage;
};

CoreHooks& coreHooks();

// Calls the hook when it is set.
template <typename F, typename... Args> void callHook(const F& hook, Args&&... args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}
