/*
 * Watches a view for the loss of its web process and picks the next page: the start page while
 * budget_ permits a reload, otherwise the stopped page under the app's origin. The limit keeps a
 * page that crashes on load from being reloaded forever.
 */
#include "crash_recovery.h"

#include <string>

#include "product_info.h"
#include "protocol/host_pages.h"
#include "web_view_setup.h"

namespace quillet::platform {

CrashRecovery::CrashRecovery(WebKitWebView* view) : view_(view) {
    // If the view is finalized first, view_ becomes null and the destructor leaves it alone.
    g_object_add_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(&CrashRecovery::on_terminated), this);
}

CrashRecovery::~CrashRecovery() {
    if (!view_) return;
    g_signal_handlers_disconnect_by_data(view_, this);
    g_object_remove_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
}

void CrashRecovery::on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer self) {
    // The host itself ended it (closing down, or an automation session's end).
    if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
    auto* recovery = static_cast<CrashRecovery*>(self);
    if (recovery->budget_.allow_reload(ReloadBudget::Clock::now())) {
        load_start_page(view);
        return;
    }
    const std::string stopped = std::string(product::kAppOrigin) + std::string(kStoppedPagePath);
    webkit_web_view_load_uri(view, stopped.c_str());
}

}  // namespace quillet::platform
