/*
 * Decides by URI text alone, with prefix checks against the app origin, whether an IPC call is
 * answered and where a navigation goes. Both decisions share is_app_uri(), so they agree on what
 * belongs to the origin.
 */
#include "origin_rules.h"

#include "product_info.h"

namespace quillet::platform {
namespace {

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Documents that bring nothing from outside: blank frames and blobs our own pages made.
bool is_inert_frame_uri(std::string_view uri) {
    return uri == "about:blank" || uri == "about:srcdoc" ||
           starts_with(uri, std::string("blob:") + product::kAppOrigin + "/");
}

}  // namespace

bool is_app_uri(std::string_view uri) {
    const std::string_view origin = product::kAppOrigin;
    if (!starts_with(uri, origin)) return false;
    const std::string_view rest = uri.substr(origin.size());
    return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

bool is_web_link(std::string_view uri) { return starts_with(uri, "https://") || starts_with(uri, "http://"); }

bool ipc_caller_trusted(const IpcCaller& caller) {
    if (!caller.from_app_view || caller.method != "POST") return false;
    if (!is_app_uri(caller.page_uri) || !is_app_uri(caller.request_uri)) return false;
    // A missing Origin header is accepted; one that is present must equal the origin exactly.
    if (caller.origin_header && *caller.origin_header != product::kAppOrigin) return false;
    return true;
}

NavigationDecision decide_navigation(const NavigationRequest& request) {
    // New windows are settled first, so even a URI of our own origin is refused there.
    if (request.new_window) {
        return is_web_link(request.uri) && request.user_gesture ? NavigationDecision::OpenInBrowser
                                                                 : NavigationDecision::Refuse;
    }
    if (is_app_uri(request.uri) || is_inert_frame_uri(request.uri)) return NavigationDecision::Allow;
    if (is_web_link(request.uri) && request.user_gesture) return NavigationDecision::OpenInBrowser;
    return NavigationDecision::Refuse;
}

}  // namespace quillet::platform
