#pragma once
// The single top-level window `main`: undecorated (the interface draws its own title bar),
// maximised at start, never smaller than 900 x 600.
#include <gtk/gtk.h>

#include <functional>

#include "core/asset_table.h"

namespace quillet::platform {

class AppWindow {
public:
    // on_close_request runs when the window manager asks the window to close (Alt+F4, the
    // task bar). true: the close is held up and the window stays until destroy(); false:
    // the window closes now.
    AppWindow(const core::AssetTable& assets, std::function<bool()> on_close_request);
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    GtkWindow* gtk() const { return window_; }
    bool alive() const { return window_ != nullptr; }

    void set_content(GtkWidget* child);
    // Shows it and gives it the keyboard focus, which brings it to the foreground.
    void present();
    void minimize();
    void toggle_maximize();
    bool is_maximized() const;
    // Really closes: the main loop ends once the window is gone.
    void destroy();

private:
    static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer self);
    static void on_destroy(GtkWidget*, gpointer self);

    GtkWindow* window_ = nullptr;
    std::function<bool()> on_close_request_;
};

}  // namespace quillet::platform
