#pragma once
// Files dragged from other applications onto the web view. WebKit gives the page neither
// paths nor File objects, so the host follows the drag and sends "drag-drop" events with
// the dropped paths. Drags that start inside the page are left to the page.
#include <gtk/gtk.h>

#include "event_channel.h"
#include "protocol/drop_session.h"

namespace quillet::platform {

class FileDrop {
public:
    FileDrop(GtkWidget* web_view, EventChannel& events);
    ~FileDrop();
    FileDrop(const FileDrop&) = delete;
    FileDrop& operator=(const FileDrop&) = delete;

private:
    static gboolean on_motion(GtkWidget*, GdkDragContext* context, gint x, gint y, guint time, gpointer self);
    static void on_leave(GtkWidget*, GdkDragContext* context, guint time, gpointer self);
    static gboolean on_drop(GtkWidget*, GdkDragContext* context, gint x, gint y, guint time, gpointer self);
    static void on_data(GtkWidget*, GdkDragContext* context, gint x, gint y, GtkSelectionData* data, guint info,
                        guint time, gpointer self);
    static gboolean on_settle(gpointer self);

    void send(const std::optional<DropEvent>& event);

    GtkWidget* web_view_;
    EventChannel& events_;
    DropSession session_;
    guint settle_source_ = 0;
};

}  // namespace quillet::platform
