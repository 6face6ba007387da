/*
 * Remembers the latest primary-button press on the web view and gives it to the window manager
 * when a window move is asked for. on_press stores the press, on_release clears held_, and
 * begin_move works between the two, at most once per press.
 */
#include "window_drag.h"

namespace quillet::platform {

WindowDrag::WindowDrag(GtkWidget* web_view) : web_view_(web_view) {
    gtk_widget_add_events(web_view_, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
    // GObject sets web_view_ to null if the widget is destroyed first; the destructor then has
    // nothing to disconnect.
    g_object_add_weak_pointer(G_OBJECT(web_view_), reinterpret_cast<gpointer*>(&web_view_));
    g_signal_connect(web_view_, "button-press-event", G_CALLBACK(&WindowDrag::on_press), this);
    g_signal_connect(web_view_, "button-release-event", G_CALLBACK(&WindowDrag::on_release), this);
}

WindowDrag::~WindowDrag() {
    if (!web_view_) return;
    g_signal_handlers_disconnect_by_data(web_view_, this);
    g_object_remove_weak_pointer(G_OBJECT(web_view_), reinterpret_cast<gpointer*>(&web_view_));
}

bool WindowDrag::begin_move(GtkWindow* window) {
    if (!held_ || !window) return false;
    held_ = false;  // the window manager owns the pointer from here until release
    gtk_window_begin_move_drag(window, static_cast<gint>(button_), static_cast<gint>(root_x_),
                               static_cast<gint>(root_y_), time_);
    return true;
}

gboolean WindowDrag::on_press(GtkWidget*, GdkEventButton* event, gpointer self) {
    auto* drag = static_cast<WindowDrag*>(self);
    // A double-click also sends a GDK_2BUTTON_PRESS event, which is ignored here; its ordinary
    // presses have been stored already.
    if (event->type == GDK_BUTTON_PRESS && event->button == GDK_BUTTON_PRIMARY) {
        drag->held_ = true;
        drag->button_ = event->button;
        drag->root_x_ = event->x_root;
        drag->root_y_ = event->y_root;
        drag->time_ = event->time;
    }
    return FALSE;  // the page still gets the press
}

gboolean WindowDrag::on_release(GtkWidget*, GdkEventButton* event, gpointer self) {
    if (event->button == GDK_BUTTON_PRIMARY) static_cast<WindowDrag*>(self)->held_ = false;
    return FALSE;
}

}  // namespace quillet::platform
