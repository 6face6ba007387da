/*
 * Follows file drags over the web view through four GTK signals and turns them into "drag-drop"
 * events. The handlers filter and translate, while session_ keeps the state of the drag and
 * returns an event when there is one to send. A drop takes several steps: on_drop asks for the URI
 * list, and on_data later passes the paths to the session. An idle callback settles whether a
 * leave was real or just came before a drop.
 */
#include "file_drop.h"

#include <string>
#include <vector>

namespace quillet::platform {
namespace {

constexpr const char* kUriListTarget = "text/uri-list";

// Only drags from other applications that carry a URI list concern the host.
bool is_external_file_drag(GdkDragContext* context) {
    // GTK knows the source widget only when the drag began in this application.
    if (gtk_drag_get_source_widget(context) != nullptr) return false;
    // The list belongs to the drag context; only the names made from its atoms are freed.
    for (GList* target = gdk_drag_context_list_targets(context); target; target = target->next) {
        gchar* name = gdk_atom_name(GDK_POINTER_TO_ATOM(target->data));
        const bool is_uri_list = g_strcmp0(name, kUriListTarget) == 0;
        g_free(name);
        if (is_uri_list) return true;
    }
    return false;
}

std::vector<std::string> local_paths(GtkSelectionData* data) {
    std::vector<std::string> paths;
    gchar** uris = gtk_selection_data_get_uris(data);
    if (!uris) return paths;
    for (gchar** uri = uris; *uri; ++uri) {
        // Also decodes the URI, so %20 becomes a space in the path.
        gchar* path = g_filename_from_uri(*uri, nullptr, nullptr);  // non-file URIs give nothing
        if (path) {
            paths.emplace_back(path);
            g_free(path);
        }
    }
    g_strfreev(uris);
    return paths;
}

}  // namespace

FileDrop::FileDrop(GtkWidget* web_view, EventChannel& events) : web_view_(web_view), events_(events) {
    g_object_add_weak_pointer(G_OBJECT(web_view_), reinterpret_cast<gpointer*>(&web_view_));
    g_signal_connect(web_view_, "drag-motion", G_CALLBACK(&FileDrop::on_motion), this);
    g_signal_connect(web_view_, "drag-leave", G_CALLBACK(&FileDrop::on_leave), this);
    g_signal_connect(web_view_, "drag-drop", G_CALLBACK(&FileDrop::on_drop), this);
    g_signal_connect(web_view_, "drag-data-received", G_CALLBACK(&FileDrop::on_data), this);
}

FileDrop::~FileDrop() {
    // The idle callback holds a plain pointer to this object and must not run after it is gone.
    if (settle_source_) g_source_remove(settle_source_);
    if (!web_view_) return;
    g_signal_handlers_disconnect_by_data(web_view_, this);
    g_object_remove_weak_pointer(G_OBJECT(web_view_), reinterpret_cast<gpointer*>(&web_view_));
}

void FileDrop::send(const std::optional<DropEvent>& event) {
    if (event) events_.emit("drag-drop", event->to_json());
}

// Each handler returns FALSE so that WebKit still runs its own drag handling for the page.
gboolean FileDrop::on_motion(GtkWidget*, GdkDragContext* context, gint x, gint y, guint, gpointer self) {
    auto* drop = static_cast<FileDrop*>(self);
    if (is_external_file_drag(context)) drop->send(drop->session_.motion(x, y));
    return FALSE;
}

void FileDrop::on_leave(GtkWidget*, GdkDragContext* context, guint, gpointer self) {
    auto* drop = static_cast<FileDrop*>(self);
    if (!is_external_file_drag(context) || !drop->session_.active()) return;
    drop->session_.leave();
    // GTK also sends a leave just before a drop: decide once this round of events is over.
    if (!drop->settle_source_) drop->settle_source_ = g_idle_add(&FileDrop::on_settle, drop);
}

gboolean FileDrop::on_settle(gpointer self) {
    auto* drop = static_cast<FileDrop*>(self);
    // Cleared because the source ends with this call: the destructor must not remove it again, and
    // the next leave must be able to schedule a new one.
    drop->settle_source_ = 0;
    drop->send(drop->session_.settle());
    return G_SOURCE_REMOVE;
}

gboolean FileDrop::on_drop(GtkWidget* widget, GdkDragContext* context, gint x, gint y, guint time, gpointer self) {
    auto* drop = static_cast<FileDrop*>(self);
    if (!is_external_file_drag(context)) return FALSE;
    drop->send(drop->session_.drop(x, y));
    if (drop->session_.awaiting_paths()) {
        // Only starts the transfer; the list arrives in on_data through "drag-data-received".
        gtk_drag_get_data(widget, context, gdk_atom_intern_static_string(kUriListTarget), time);
    }
    return FALSE;
}

void FileDrop::on_data(GtkWidget*, GdkDragContext* context, gint, gint, GtkSelectionData* data, guint, guint,
                       gpointer self) {
    auto* drop = static_cast<FileDrop*>(self);
    if (!is_external_file_drag(context) || !data) return;
    GdkAtom target = gtk_selection_data_get_target(data);
    // The signal reports data in whichever format was requested, and the session wants only the
    // URI list.
    if (target != gdk_atom_intern_static_string(kUriListTarget)) return;
    // A negative length means the transfer failed. A valid list without local files still reaches
    // the session, as an empty vector.
    if (gtk_selection_data_get_length(data) < 0) return;
    drop->send(drop->session_.paths_received(local_paths(data)));
}

}  // namespace quillet::platform
