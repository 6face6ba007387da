#pragma once
// The web context and the one web view that shows the interface, with the security rules
// of the host: only our origin loads in the view, web links open in the browser, no new
// windows, no downloads.
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "core/desktop.h"

namespace quillet::platform {

// Local storage and other site data persist under $XDG_DATA_HOME/com.quillet.pdf/.
WebKitWebContext* create_web_context();

// Every web process of the context loads the extensions in `folder` (the file channel,
// webext/).
void load_web_extensions(WebKitWebContext* context, const std::string& folder);

// The CSP source for the host's own start-up script ('sha256-…').
std::string bootstrap_script_csp_source();

struct WebViewHooks {
    core::Desktop& desktop;           // opens web links the user clicks
    std::function<void()> on_close;   // window.close() or the end of an automation session
};

// The view has the event bootstrap script installed at document start, and is marked as
// controlled by automation when the app was started for WebDriver.
WebKitWebView* create_app_web_view(WebKitWebContext* context, bool controlled_by_automation, WebViewHooks* hooks);

void load_start_page(WebKitWebView* view);

}  // namespace quillet::platform
