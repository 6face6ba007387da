/*
 * Clears the history files at the start of every load of the view, the first one included.
 */
#include "history_reset.h"

namespace quillet::platform {

HistoryReset::HistoryReset(WebKitWebView* view, core::HistoryFiles& files) : view_(view), files_(files) {
    g_object_add_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
    g_signal_connect(view_, "load-changed", G_CALLBACK(&HistoryReset::on_load_changed), this);
}

// The weak pointer makes view_ null if the view is destroyed first; its signal handlers went with
// it, so nothing is left to undo.
HistoryReset::~HistoryReset() {
    if (!view_) return;
    g_signal_handlers_disconnect_by_data(view_, this);
    g_object_remove_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
}

void HistoryReset::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    if (event == WEBKIT_LOAD_STARTED) static_cast<HistoryReset*>(self)->files_.clear();
}

}  // namespace quillet::platform
