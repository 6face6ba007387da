#pragma once
// Which requests and navigations the web view may make. The web view shows only the
// embedded interface; host commands answer only that interface.
#include <optional>
#include <string>
#include <string_view>

namespace quillet::platform {

// True for the app origin itself and anything below it ("quillet://app/…").
bool is_app_uri(std::string_view uri);

// Exactly the prefixes "https://" and "http://", as the open_url command accepts them.
bool is_web_link(std::string_view uri);

struct IpcCaller {
    bool from_app_view = false;                // the request came from the host's own web view
    std::string page_uri;                      // that view's current main-frame URI
    std::string request_uri;                   // the IPC URI asked for
    std::string method;                        // HTTP method
    std::optional<std::string> origin_header;  // the request's Origin header, when it has one
};

// Host commands run only for POSTs from our view while it shows our origin; a request
// that names another origin in its Origin header is refused as well.
bool ipc_caller_trusted(const IpcCaller& caller);

enum class NavigationDecision { Allow, OpenInBrowser, Refuse };

struct NavigationRequest {
    std::string uri;
    bool new_window = false;
    bool user_gesture = false;
};

// Our origin loads in place, as do blank frames and blobs our pages made. A web link the
// user clicked opens in the browser; every other destination, and every new window, is
// refused.
NavigationDecision decide_navigation(const NavigationRequest& request);

}  // namespace quillet::platform
