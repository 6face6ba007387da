/*
 * Answers messages from the web process that present a purpose and a token, and returns an open
 * file descriptor. on_user_message picks out the messages meant for it; answer checks the request
 * and the current page, takes the file from handoffs_ and replies with a duplicate of its
 * descriptor. Each path through answer sends one reply, so the sender is not left waiting.
 * handoffs_ is borrowed and must outlive this object, which empties it on a new load and at
 * destruction.
 */
#include "file_handoff_service.h"

#include <gio/gunixfdlist.h>

#include <string>

#include "core/file_error_texts.h"
#include "protocol/file_handoff_message.h"
#include "protocol/handoff_request.h"
#include "protocol/origin_rules.h"

namespace quillet::platform {
namespace {

// Expired handoffs can outstay their time by about this long, since the timer drops them only on
// its next round.
constexpr guint kSweepSeconds = 5;

void reply_failure(WebKitUserMessage* message, const char* text) {
    webkit_user_message_send_reply(message,
                                   webkit_user_message_new(kFileHandoffMessage, g_variant_new("(s)", text)));
}

}  // namespace

FileHandoffService::FileHandoffService(WebKitWebView* view, core::FileHandoffs& handoffs)
    : view_(view), handoffs_(handoffs) {
    g_object_add_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
    g_signal_connect(view_, "user-message-received", G_CALLBACK(&FileHandoffService::on_user_message), this);
    g_signal_connect(view_, "load-changed", G_CALLBACK(&FileHandoffService::on_load_changed), this);
    sweep_source_ = g_timeout_add_seconds(kSweepSeconds, &FileHandoffService::on_sweep, this);
}

FileHandoffService::~FileHandoffService() {
    // The timer holds a plain pointer to this object, so it must stop first.
    if (sweep_source_) g_source_remove(sweep_source_);
    if (view_) {
        g_signal_handlers_disconnect_by_data(view_, this);
        g_object_remove_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
    }
    // Unfinished saves leave no temporary files behind.
    handoffs_.clear();
}

gboolean FileHandoffService::on_user_message(WebKitWebView*, WebKitUserMessage* message, gpointer self) {
    const char* name = webkit_user_message_get_name(message);
    // FALSE leaves a message with another name to other handlers.
    if (!name || std::string(name) != kFileHandoffMessage) return FALSE;
    static_cast<FileHandoffService*>(self)->answer(message);
    return TRUE;
}

void FileHandoffService::answer(WebKitUserMessage* message) {
    GVariant* parameters = webkit_user_message_get_parameters(message);
    const char* purpose = "";
    const char* token = "";
    // The type is tested first because g_variant_get requires a matching format. The "&s" strings
    // are borrowed from the message and must not be freed.
    if (parameters && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ss)"))) {
        g_variant_get(parameters, "(&s&s)", &purpose, &token);
    }
    const auto claim = handoff_claim(purpose, token);
    // A request that gives no claim gets the read text, as its purpose is unknown.
    const char* failure = claim && claim->purpose == core::HandoffPurpose::Write ? core::kSaveFileError
                                                                                 : core::kReadFileError;
    // The page is checked before take, so a refused request leaves handoffs_ untouched.
    const char* page = view_ ? webkit_web_view_get_uri(view_) : nullptr;
    if (!claim || !page || !is_app_uri(page)) {
        reply_failure(message, failure);
        return;
    }
    auto fd = handoffs_.take(claim->token, claim->purpose);
    if (!fd) {
        reply_failure(message, failure);
        return;
    }
    GUnixFDList* fds = g_unix_fd_list_new();
    GError* error = nullptr;
    const bool appended = g_unix_fd_list_append(fds, fd.value().get(), &error) >= 0;  // duplicates it
    g_clear_error(&error);
    if (!appended) {
        g_object_unref(fds);
        reply_failure(message, failure);
        return;
    }
    WebKitUserMessage* reply = webkit_user_message_new_with_fd_list(kFileHandoffMessage, g_variant_new("(s)", ""), fds);
    webkit_user_message_send_reply(message, reply);
    // The reply keeps its own reference to the list, which closes the duplicate descriptor when it
    // is finalized.
    g_object_unref(fds);
}

void FileHandoffService::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    // The page that held the tokens is gone, and with it any save it had under way.
    if (event == WEBKIT_LOAD_STARTED) static_cast<FileHandoffService*>(self)->handoffs_.clear();
}

gboolean FileHandoffService::on_sweep(gpointer self) {
    static_cast<FileHandoffService*>(self)->handoffs_.drop_expired();
    return G_SOURCE_CONTINUE;
}

}  // namespace quillet::platform
