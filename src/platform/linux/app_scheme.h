#pragma once
// The app scheme: quillet://app/… serves the embedded interface, and POSTs to
// quillet://app/__ipc/<command> carry host commands, answered only for our own view.
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "core/asset_table.h"
#include "core/ipc_message.h"
#include "scheme_reply.h"

namespace quillet::platform {

class IpcHandler {
public:
    virtual ~IpcHandler() = default;
    virtual void handle(core::IpcRequest request, PendingReply reply) = 0;
};

class AppScheme {
public:
    // The policy is asked for each HTML document served, so that it follows the service
    // address in the settings file as the page is loaded.
    using PolicySource = std::function<std::string()>;
    AppScheme(const core::AssetTable& assets, PolicySource content_security_policy, IpcHandler& ipc);
    AppScheme(const AppScheme&) = delete;
    AppScheme& operator=(const AppScheme&) = delete;

    // Registers the scheme as secure and CORS-enabled, so module scripts, workers, fetch
    // and streaming WebAssembly compilation all work on it.
    void register_on(WebKitWebContext* context);
    // Host commands are answered only for requests coming from this view.
    void set_app_view(WebKitWebView* view) { app_view_ = view; }

private:
    static void on_request(WebKitURISchemeRequest* request, gpointer self);
    void serve_asset(WebKitURISchemeRequest* request);
    void serve_ipc(WebKitURISchemeRequest* request, const std::string& command);

    const core::AssetTable& assets_;
    PolicySource content_security_policy_;
    IpcHandler& ipc_;
    WebKitWebView* app_view_ = nullptr;
};

}  // namespace quillet::platform
