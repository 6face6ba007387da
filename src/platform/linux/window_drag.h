#pragma once
// Moves the undecorated window when the interface asks (its title bar's drag region). The
// interface asks only after the pointer has travelled a few pixels with the button held,
// so the move starts from the press it remembers here; starting on the press itself would
// make the window manager swallow double-clicks.
#include <gtk/gtk.h>

namespace quillet::platform {

class WindowDrag {
public:
    explicit WindowDrag(GtkWidget* web_view);
    ~WindowDrag();
    WindowDrag(const WindowDrag&) = delete;
    WindowDrag& operator=(const WindowDrag&) = delete;

    // false when no button is held any more: the pointer was released before the request came.
    bool begin_move(GtkWindow* window);

private:
    static gboolean on_press(GtkWidget*, GdkEventButton* event, gpointer self);
    static gboolean on_release(GtkWidget*, GdkEventButton* event, gpointer self);

    GtkWidget* web_view_;
    bool held_ = false;
    guint button_ = 0;
    double root_x_ = 0;
    double root_y_ = 0;
    guint32 time_ = 0;
};

}  // namespace quillet::platform
