/*
 * Hands a status, headers and body to WebKit as the answer to a scheme request. PendingReply holds
 * a reference to the request until send() answers it, and its request_ pointer doubles as the
 * record of whether an answer is still owed. send() and the destructor both end in
 * finish_scheme_request().
 */
#include "scheme_reply.h"

#include <libsoup/soup.h>

#include <utility>

namespace quillet::platform {
namespace {

const char* reason_phrase(unsigned status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        default: return "Internal Server Error";
    }
}

// The string moves to the heap and GBytes points into it without a copy; the free function deletes
// it with the last reference. The caller owns the returned reference.
GBytes* bytes_owning(std::string body) {
    auto* owned = new std::string(std::move(body));
    return g_bytes_new_with_free_func(owned->data(), owned->size(),
                                      [](gpointer data) { delete static_cast<std::string*>(data); }, owned);
}

}  // namespace

void finish_scheme_request(WebKitURISchemeRequest* request, unsigned status, std::string body,
                           const std::vector<ResponseHeader>& headers) {
    // The length must be read before the body is moved away in the next statement.
    const auto length = static_cast<gint64>(body.size());
    GBytes* bytes = bytes_owning(std::move(body));
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    // The stream holds its own reference to the bytes, so ours can go; the same holds for the
    // stream and the response below.
    g_bytes_unref(bytes);

    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, length);
    g_object_unref(stream);
    webkit_uri_scheme_response_set_status(response, status, reason_phrase(status));
    SoupMessageHeaders* soup_headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    for (const auto& header : headers) soup_message_headers_append(soup_headers, header.name.c_str(), header.value.c_str());
    // Replacing after the loop leaves exactly one such header, whatever the caller passed.
    soup_message_headers_replace(soup_headers, "X-Content-Type-Options", "nosniff");
    webkit_uri_scheme_response_set_http_headers(response, soup_headers);  // takes the headers
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
}

PendingReply::PendingReply(WebKitURISchemeRequest* request)
    : request_(WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request))) {}

// The source is left null, so its destructor answers nothing and the duty to reply moves with the
// pointer.
PendingReply::PendingReply(PendingReply&& other) noexcept : request_(std::exchange(other.request_, nullptr)) {}

PendingReply::~PendingReply() {
    if (request_) send(core::IpcReply::failure(500, "The request was not answered."));
}

void PendingReply::send(core::IpcReply reply) {
    if (!request_) return;
    // Cleared before the request is finished, so sent() is already true from here on and a further
    // send() returns at once.
    WebKitURISchemeRequest* request = std::exchange(request_, nullptr);
    const char* type = reply.kind == core::ReplyKind::Bytes ? "application/octet-stream" : "application/json";
    finish_scheme_request(request, static_cast<unsigned>(reply.status), std::move(reply.body),
                          {{"Content-Type", type}, {"Cache-Control", "no-store"}});
    g_object_unref(request);
}

}  // namespace quillet::platform
