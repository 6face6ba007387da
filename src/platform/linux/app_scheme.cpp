/*
 * Answers the web view's requests for the app's own scheme. on_request sends command paths to
 * serve_ipc and everything else to serve_asset, which tries the host's pages before the embedded
 * assets. serve_ipc checks the caller, then reads the body, builds the request and hands it with
 * its pending reply to the IPC handler. Commands need set_app_view to have been called, since the
 * caller check is told whether the request came from that view.
 */
#include "app_scheme.h"

#include <libsoup/soup.h>

#include <optional>
#include <utility>

#include "product_info.h"
#include "protocol/bridge_errors.h"
#include "protocol/file_handoff_message.h"
#include "protocol/handoff_request.h"
#include "protocol/host_pages.h"
#include "protocol/ipc_request_builder.h"
#include "protocol/origin_rules.h"

namespace quillet::platform {
namespace {

// An absent header gives nullopt, which callers can tell from one sent empty.
std::optional<std::string> header(WebKitURISchemeRequest* request, const char* name) {
    SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
    const char* value = headers ? soup_message_headers_get_one(headers, name) : nullptr;
    if (!value) return std::nullopt;
    return std::string(value);
}

std::string method_of(WebKitURISchemeRequest* request) {
    const char* method = webkit_uri_scheme_request_get_http_method(request);
    return method ? method : "GET";
}

// The interface sends bodies as ArrayBuffers or strings, which WebKit holds in memory, so
// a plain synchronous read does not wait on anything.
std::optional<std::string> read_body(WebKitURISchemeRequest* request) {
    GInputStream* stream = webkit_uri_scheme_request_get_http_body(request);
    // No stream means an empty body; nullopt is kept for a failed read, which serve_ipc answers
    // with 400.
    if (!stream) return std::string();
    std::string body;
    constexpr gsize kChunk = 1 << 20;
    bool failed = false;
    for (;;) {
        const std::size_t used = body.size();
        body.resize(used + kChunk);
        gsize got = 0;
        GError* error = nullptr;
        const gboolean ok = g_input_stream_read_all(stream, body.data() + used, kChunk, &got, nullptr, &error);
        // Cuts the chunk back to what arrived, so no zero padding stays in the body.
        body.resize(used + got);
        if (!ok) {
            g_clear_error(&error);
            failed = true;
            break;
        }
        // read_all returns less than asked without an error only at the end of the stream. A body
        // of exactly 1 MiB therefore takes a second pass that gets 0 bytes.
        if (got < kChunk) break;
    }
    // The request hands over its own reference to the stream, so it is released here after success
    // and failure alike.
    g_object_unref(stream);
    if (failed) return std::nullopt;
    return body;
}

}  // namespace

AppScheme::AppScheme(const core::AssetTable& assets, PolicySource content_security_policy, IpcHandler& ipc)
    : assets_(assets), content_security_policy_(std::move(content_security_policy)), ipc_(ipc) {}

void AppScheme::register_on(WebKitWebContext* context) {
    // WebKit keeps the bare pointer to this object, so the object must stay at its address for as
    // long as the context can deliver requests.
    webkit_web_context_register_uri_scheme(context, product::kAppScheme, &AppScheme::on_request, this, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, product::kAppScheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, product::kAppScheme);
}

void AppScheme::on_request(WebKitURISchemeRequest* request, gpointer self) {
    auto* scheme = static_cast<AppScheme*>(self);
    const char* uri = webkit_uri_scheme_request_get_uri(request);
    if (!uri || !is_app_uri(uri)) {
        finish_scheme_request(request, 404, "", {{"Content-Type", "text/plain; charset=utf-8"}});
        return;
    }
    const char* path = webkit_uri_scheme_request_get_path(request);
    // Commands are recognised before any page or asset lookup, so an asset cannot take over a
    // command's path.
    if (auto command = ipc_command_from_path(path ? path : "")) {
        scheme->serve_ipc(request, *command);
        return;
    }
    scheme->serve_asset(request);
}

void AppScheme::serve_asset(WebKitURISchemeRequest* request) {
    const char* path = webkit_uri_scheme_request_get_path(request);
    if (auto page = host_page(path ? path : "")) {
        std::vector<ResponseHeader> headers = {{"Content-Type", page->mime_type}, {"Cache-Control", "no-cache"}};
        // The policy source is called for each HTML answer, so a policy that changes between loads
        // takes effect with the next page. Other content types go out without the header.
        if (page->is_html()) headers.push_back({"Content-Security-Policy", content_security_policy_()});
        finish_scheme_request(request, 200, std::move(page->body), headers);
        return;
    }
    // A null or empty path is served as "/".
    std::optional<core::ServedAsset> asset = assets_.serve(path && *path ? path : "/");
    if (!asset) {
        finish_scheme_request(request, 404, "The interface is missing from this build.",
                              {{"Content-Type", "text/plain; charset=utf-8"}});
        return;
    }
    std::vector<ResponseHeader> headers = {{"Content-Type", asset->mime_type}, {"Cache-Control", "no-cache"}};
    if (asset->is_html()) headers.push_back({"Content-Security-Policy", content_security_policy_()});
    finish_scheme_request(request, 200, std::move(asset->body), headers);
}

void AppScheme::serve_ipc(WebKitURISchemeRequest* request, const std::string& command) {
    // Made first so that every exit below answers through it; on success it moves to the handler
    // along with the request.
    PendingReply reply(request);
    WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
    const char* page_uri = view ? webkit_web_view_get_uri(view) : nullptr;
    IpcCaller caller;
    // app_view_ can be null, as main sets it after the main loop. Without the null test, a request
    // that has no view would then compare equal to it.
    caller.from_app_view = view != nullptr && view == app_view_;
    caller.page_uri = page_uri ? page_uri : "";
    // on_request has already turned away a null URI.
    caller.request_uri = webkit_uri_scheme_request_get_uri(request);
    caller.method = method_of(request);
    caller.origin_header = header(request, "Origin");
    if (!ipc_caller_trusted(caller)) {
        reply.send(core::IpcReply::failure(403, "This request is not allowed."));
        return;
    }

    // Read only after the caller check, so a refused request costs no body memory.
    std::optional<std::string> body = read_body(request);
    if (!body) {
        reply.send(core::IpcReply::failure(400, "Could not read the request."));
        return;
    }
    auto ipc_request = build_ipc_request(command, caller.request_uri, header(request, "Content-Type").value_or(""),
                                         std::move(*body));
    if (!ipc_request) {
        reply.send(core::IpcReply::failure(400, ipc_request.error().message));
        return;
    }
    // Parsed before the handler is involved: a value that is not accepted is refused with the
    // command and header named, and the command does not run.
    auto bytes_via = bytes_via_from_header(header(request, kBytesViaHeader));
    if (!bytes_via) {
        reply.send(bridge_refusal(invalid_argument_text(command, kBytesViaHeader)));
        return;
    }
    ipc_request.value().bytes_via = bytes_via.value();
    ipc_.handle(std::move(ipc_request.value()), std::move(reply));
}

}  // namespace quillet::platform
