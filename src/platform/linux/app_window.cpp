/*
 * Owns the GTK top-level window from construction until GTK destroys it. window_ is both the
 * handle and the life flag: on_destroy clears it, and the methods from present to destroy test it
 * first, so late calls do nothing. A close from the window manager goes through on_delete, which
 * may hold it, while a call to destroy skips that question. Either way the end of the window stops
 * the GTK main loop, except when the destructor tears it down.
 */
#include "app_window.h"

#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include "product_info.h"

namespace quillet::platform {
namespace {

constexpr int kDefaultWidth = 1180;
constexpr int kDefaultHeight = 800;
constexpr int kMinimumWidth = 900;
constexpr int kMinimumHeight = 600;

// The icon is optional: a missing or undecodable image leaves the window as it was.
void set_icon_from_assets(GtkWindow* window, const core::AssetTable& assets) {
    const auto icon = assets.serve("/icon-128.png");
    if (!icon || icon->path != "/icon-128.png") return;  // the start page stands in for missing files
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (!loader) return;
    const auto* data = reinterpret_cast<const guchar*>(icon->body.data());
    if (gdk_pixbuf_loader_write(loader, data, icon->body.size(), nullptr) && gdk_pixbuf_loader_close(loader, nullptr)) {
        if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader)) gtk_window_set_icon(window, pixbuf);
    } else {
        gdk_pixbuf_loader_close(loader, nullptr);
    }
    // The pixbuf belongs to the loader, and the window has its own reference by now, so dropping
    // the loader is enough.
    g_object_unref(loader);
}

// A timestamp the window manager accepts as recent user activity, so that it lets a window
// brought forward by a second launch take the focus.
guint32 present_timestamp(GtkWindow* window) {
#ifdef GDK_WINDOWING_X11
    // Null until the window is realized, which is why present() shows the window before it asks
    // for the time.
    GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window));
    if (gdk_window && GDK_IS_X11_WINDOW(gdk_window)) return gdk_x11_get_server_time(gdk_window);
#endif
    return GDK_CURRENT_TIME;
}

}  // namespace

AppWindow::AppWindow(const core::AssetTable& assets, std::function<bool()> on_close_request)
    : on_close_request_(std::move(on_close_request)) {
    window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    gtk_widget_set_name(GTK_WIDGET(window_), "main");
    gtk_window_set_title(window_, product::kName);
    gtk_window_set_default_size(window_, kDefaultWidth, kDefaultHeight);
    GdkGeometry hints{};
    hints.min_width = kMinimumWidth;
    hints.min_height = kMinimumHeight;
    gtk_window_set_geometry_hints(window_, nullptr, &hints, GDK_HINT_MIN_SIZE);
    gtk_window_set_decorated(window_, FALSE);
    gtk_window_set_resizable(window_, TRUE);
    // Asked for before the window is shown, so that it first appears maximised; the default size
    // serves once it is unmaximised.
    gtk_window_maximize(window_);
    set_icon_from_assets(window_, assets);
    g_signal_connect(window_, "delete-event", G_CALLBACK(&AppWindow::on_delete), this);
    g_signal_connect(window_, "destroy", G_CALLBACK(&AppWindow::on_destroy), this);
}

AppWindow::~AppWindow() {
    if (window_) {
        // Disconnected first: otherwise on_destroy would run on an object being destructed and
        // quit the main loop.
        g_signal_handlers_disconnect_by_data(window_, this);
        gtk_widget_destroy(GTK_WIDGET(window_));
    }
}

// Needs a living window and is meant for one call, as a GtkWindow holds a single child.
void AppWindow::set_content(GtkWidget* child) { gtk_container_add(GTK_CONTAINER(window_), child); }

void AppWindow::present() {
    if (!window_) return;
    gtk_widget_show_all(GTK_WIDGET(window_));
    gtk_window_present_with_time(window_, present_timestamp(window_));
}

void AppWindow::minimize() {
    if (window_) gtk_window_iconify(window_);
}

void AppWindow::toggle_maximize() {
    if (!window_) return;
    if (gtk_window_is_maximized(window_)) {
        gtk_window_unmaximize(window_);
    } else {
        gtk_window_maximize(window_);
    }
}

bool AppWindow::is_maximized() const { return window_ && gtk_window_is_maximized(window_); }

// The "destroy" signal is emitted during the call, so window_ is already null when this returns.
void AppWindow::destroy() {
    if (window_) gtk_widget_destroy(GTK_WIDGET(window_));
}

// An unset callback counts as no objection. TRUE stops GTK's default handler, which would destroy
// the window.
gboolean AppWindow::on_delete(GtkWidget*, GdkEvent*, gpointer self) {
    auto* window = static_cast<AppWindow*>(self);
    // Held: the interface decides, then calls shell.destroy. Otherwise GTK destroys it.
    const bool held = window->on_close_request_ && window->on_close_request_();
    return held ? TRUE : FALSE;
}

void AppWindow::on_destroy(GtkWidget*, gpointer self) {
    static_cast<AppWindow*>(self)->window_ = nullptr;
    gtk_main_quit();
}

}  // namespace quillet::platform
