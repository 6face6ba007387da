/*
 * Moves whole files between page buffers and descriptors that the host sends, driven by two native
 * functions given to the page's script. start_call checks the arguments and sends the token to the
 * host; on_claimed takes the descriptor from the answer and prepares the memory;
 * transfer_in_thread reads or writes on a worker thread; on_transferred settles the promise back
 * on the main thread. One heap-allocated Call passes through these steps without a lock, since one
 * step at a time uses it. JavaScript values are touched on the main thread only, and the step that
 * ends the call deletes it.
 */
#include "file_channel.h"

#include <gio/gunixfdlist.h>
#include <sys/stat.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "channel_script.h"
#include "core/file_error_texts.h"
#include "core/unique_fd.h"
#include "descriptor_io.h"
#include "protocol/file_handoff_message.h"
#include "protocol/origin_rules.h"

namespace quillet::webext {
namespace {

using core::UniqueFd;

enum class Direction { Read, Write };

// What a native function needs to find its page at call time. It keeps the id and not a page
// pointer, so a page that is gone shows up as null from the lookup in start_call.
struct Channel {
    WebKitWebExtension* extension;
    guint64 page_id;
};

// One call from the page, from the claim until its promise is settled.
struct Call {
    // Takes a reference to each value.
    Call(Direction direction, JSCValue* payload, JSCValue* done, JSCValue* fail)
        : direction(direction),
          payload(JSC_VALUE(g_object_ref(payload))),
          done(JSC_VALUE(g_object_ref(done))),
          fail(JSC_VALUE(g_object_ref(fail))) {}
    // A copy would drop the same references a second time.
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    Direction direction;
    JSCValue* payload;  // read: allocate(size); write: the private copy of the bytes
    JSCValue* done;
    JSCValue* fail;
    JSCValue* buffer = nullptr;  // read: the buffer being filled
    UniqueFd fd;
    void* data = nullptr;  // the bytes of `buffer` or `payload`, pinned by the engine
    // read: the buffer's length, then the count really read; write: the bytes to save
    std::size_t size = 0;

    ~Call() {
        // `buffer` is still null for a write, and for a read that failed before the page
        // allocated.
        for (JSCValue* value : {payload, done, fail, buffer})
            if (value) g_object_unref(value);
    }
    const char* failure_text() const {
        return direction == Direction::Read ? core::kReadFileError : core::kSaveFileError;
    }
};

// Calls a page callback with `arguments` (which it takes). An exception from the callback
// is the page's affair and must not linger in the context.
void call_and_forget(JSCValue* function, std::initializer_list<JSCValue*> arguments) {
    // callv wants a mutable array, which an initializer_list cannot give.
    std::vector<JSCValue*> values(arguments);
    JSCValue* result = jsc_value_function_callv(function, static_cast<guint>(values.size()), values.data());
    if (result) g_object_unref(result);
    // A value the caller still needs must come in with an extra reference, as call->buffer does in
    // on_transferred.
    for (JSCValue* value : values) g_object_unref(value);
    jsc_context_clear_exception(jsc_value_get_context(function));
}

// Makes a number in the context that `near` belongs to; the caller owns the new reference.
JSCValue* number(JSCValue* near, double value) { return jsc_value_new_number(jsc_value_get_context(near), value); }

// Rejects the promise with the fixed text for the direction and frees the call, so the caller must
// return at once and not touch `call` again.
void fail(Call* call) {
    call_and_forget(call->fail, {jsc_value_new_string(jsc_value_get_context(call->fail), call->failure_text())});
    delete call;
}

// --- moving the bytes, off the main thread ---

void transfer_in_thread(GTask* task, gpointer, gpointer data, GCancellable*) {
    // On the worker thread: fd, data and size may be used here, the JSCValue members may not.
    auto* call = static_cast<Call*>(data);
    if (call->direction == Direction::Read) {
        auto got = read_whole(call->fd.get(), call->data, call->size);
        call->fd.reset();
        if (!got) {
            g_task_return_new_error(task, G_IO_ERROR, G_IO_ERROR_FAILED, "%s", got.error().message.c_str());
            return;
        }
        // If a file shrank from 100 to 60 bytes, this becomes 60, and the page gets the 100-byte
        // buffer together with the length 60.
        call->size = got.value();
    } else {
        auto written = write_whole(call->fd.get(), call->data, call->size);
        // Closed before either result is tested, so a failed write closes too. A close can report
        // an error that the writes did not, and the save then counts as failed.
        const bool closed = call->fd.close_checked();
        if (!written || !closed) {
            g_task_return_new_error(task, G_IO_ERROR, G_IO_ERROR_FAILED, "cannot write");
            return;
        }
    }
    g_task_return_boolean(task, TRUE);
}

void on_transferred(GObject*, GAsyncResult* result, gpointer data) {
    auto* call = static_cast<Call*>(data);
    // The task's own error text is dropped here; the page gets failure_text().
    if (!g_task_propagate_boolean(G_TASK(result), nullptr)) {
        fail(call);
        return;
    }
    if (call->direction == Direction::Read) {
        JSCValue* length = number(call->done, static_cast<double>(call->size));
        call_and_forget(call->done, {JSC_VALUE(g_object_ref(call->buffer)), length});
    } else {
        call_and_forget(call->done, {number(call->done, static_cast<double>(call->size))});
    }
    delete call;
}

// --- with the descriptor in hand, on the main thread ---

bool prepare_read(Call* call) {
    struct stat info {};
    // Only a regular file has a size to allocate by; a pipe or a directory is turned away before
    // the page is asked for memory.
    if (::fstat(call->fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // Beyond what a JavaScript number counts exactly, no buffer can be made anyway.
    if (static_cast<std::uint64_t>(info.st_size) > (std::uint64_t{1} << 53)) return false;
    JSCContext* context = jsc_value_get_context(call->payload);
    JSCValue* size = jsc_value_new_number(context, static_cast<double>(info.st_size));
    JSCValue* arguments[] = {size};
    // The page's allocate function makes the memory, and the reference kept in call->buffer holds
    // it while the worker fills it.
    call->buffer = jsc_value_function_callv(call->payload, 1, arguments);
    g_object_unref(size);
    if (jsc_context_get_exception(context)) {  // too big to allocate
        jsc_context_clear_exception(context);
        return false;
    }
    if (!call->buffer || !jsc_value_is_array_buffer(call->buffer)) return false;
    gsize length = 0;
    call->data = jsc_value_array_buffer_get_data(call->buffer, &length);
    call->size = length;
    // The page's function may answer with a buffer of another length: for a 10-byte file, 4 or 20
    // bytes both fail the call. An empty file passes even with a null pointer.
    return length == static_cast<gsize>(info.st_size) && (call->data != nullptr || length == 0);
}

// Points the call at the bytes of the page's array, with no further copy. An empty array may have
// no data pointer, which is accepted because nothing will be written from it.
bool prepare_write(Call* call) {
    gsize count = 0;
    call->data = jsc_value_typed_array_get_data(call->payload, &count);
    call->size = jsc_value_typed_array_get_size(call->payload);
    return call->data != nullptr || call->size == 0;
}

// Takes the first descriptor out of the host's answer. Stealing makes every descriptor in the list
// ours to close: extras close as their UniqueFd leaves the loop body, and g_free releases just the
// array. No reply, no list or an empty list gives an invalid descriptor.
UniqueFd descriptor_of(WebKitUserMessage* reply) {
    GUnixFDList* fds = reply ? webkit_user_message_get_fd_list(reply) : nullptr;
    if (!fds) return UniqueFd();
    gint count = 0;
    gint* stolen = g_unix_fd_list_steal_fds(fds, &count);
    UniqueFd first(count > 0 ? stolen[0] : -1);
    for (gint i = 1; i < count; ++i) UniqueFd extra(stolen[i]);
    g_free(stolen);
    return first;
}

// Goes on with a call once the host has answered its claim. A failed send gives a null reply,
// hence an invalid descriptor, and so ends in fail().
void on_claimed(GObject* page, GAsyncResult* result, gpointer data) {
    auto* call = static_cast<Call*>(data);
    WebKitUserMessage* reply = webkit_web_page_send_message_to_view_finish(WEBKIT_WEB_PAGE(page), result, nullptr);
    call->fd = descriptor_of(reply);
    if (reply) g_object_unref(reply);
    const bool ready =
        call->fd.valid() && (call->direction == Direction::Read ? prepare_read(call) : prepare_write(call));
    if (!ready) {
        fail(call);
        return;
    }
    // The callback data hands the call to on_transferred, which deletes it. The task data is the
    // same pointer for the worker, set without a destroy function so that it is not freed twice.
    GTask* task = g_task_new(nullptr, nullptr, &on_transferred, call);
    g_task_set_task_data(task, call, nullptr);
    g_task_run_in_thread(task, &transfer_in_thread);
    // The running task holds a reference of its own.
    g_object_unref(task);
}

// nativeRead(token, allocate, done, fail) and nativeWrite(token, copy, done, fail).
void start_call(Direction direction, GPtrArray* args, Channel* channel) {
    JSCContext* context = jsc_context_get_current();
    if (args->len != 4) {
        jsc_context_throw(context, "The file channel takes four arguments.");
        return;
    }
    auto* token = static_cast<JSCValue*>(args->pdata[0]);
    auto* payload = static_cast<JSCValue*>(args->pdata[1]);
    auto* done = static_cast<JSCValue*>(args->pdata[2]);
    auto* failed = static_cast<JSCValue*>(args->pdata[3]);
    // The element type may be asked of a typed array only, so that test comes second. A
    // Uint16Array, for one, is refused: one element must be one byte.
    const bool payload_ok = direction == Direction::Read ? jsc_value_is_function(payload)
                                                         : jsc_value_is_typed_array(payload) &&
                                                               jsc_value_typed_array_get_type(payload) ==
                                                                   JSC_TYPED_ARRAY_UINT8;
    // Bad arguments throw at the caller, because `failed` may not be a function to reject with.
    // Later failures go through fail().
    if (!jsc_value_is_string(token) || !payload_ok || !jsc_value_is_function(done) || !jsc_value_is_function(failed)) {
        jsc_context_throw(context, "The file channel was called with the wrong arguments.");
        return;
    }
    // The array's values are borrowed for this native call, while the host's answer comes later,
    // so the Call takes its own references. From here on every path must end in a delete of it.
    auto* call = new Call(direction, payload, done, failed);

    // The page may have navigated since the channel was installed: only our origin claims.
    WebKitWebPage* page = webkit_web_extension_get_page(channel->extension, channel->page_id);
    const char* uri = page ? webkit_web_page_get_uri(page) : nullptr;
    if (!uri || !platform::is_app_uri(uri)) {
        fail(call);
        return;
    }
    gchar* token_text = jsc_value_to_string(token);
    const char* purpose = direction == Direction::Read ? platform::kHandoffRead : platform::kHandoffWrite;
    WebKitUserMessage* claim =
        webkit_user_message_new(platform::kFileHandoffMessage, g_variant_new("(ss)", purpose, token_text));
    // The variant holds its own copy of the text.
    g_free(token_text);
    webkit_web_page_send_message_to_view(page, claim, nullptr, &on_claimed, call);
}

void native_read(GPtrArray* args, gpointer channel) {
    start_call(Direction::Read, args, static_cast<Channel*>(channel));
}

void native_write(GPtrArray* args, gpointer channel) {
    start_call(Direction::Write, args, static_cast<Channel*>(channel));
}

void free_channel(gpointer channel) { delete static_cast<Channel*>(channel); }

}  // namespace

void install_file_channel(JSCContext* context, WebKitWebExtension* extension, guint64 page_id) {
    const std::string& script = channel_script();
    JSCValue* installer = jsc_context_evaluate(context, script.c_str(), static_cast<gssize>(script.size()));
    // Each function gets its own Channel, because each runs free_channel on its data when it is
    // destroyed; a shared one would be deleted twice.
    JSCValue* read = jsc_value_new_function_variadic(context, "nativeRead", G_CALLBACK(native_read),
                                                     new Channel{extension, page_id}, free_channel, G_TYPE_NONE);
    JSCValue* write = jsc_value_new_function_variadic(context, "nativeWrite", G_CALLBACK(native_write),
                                                      new Channel{extension, page_id}, free_channel, G_TYPE_NONE);
    JSCValue* arguments[] = {read, write};
    JSCValue* installed = jsc_value_function_callv(installer, 2, arguments);
    for (JSCValue* value : {installer, read, write, installed})
        if (value) g_object_unref(value);
    jsc_context_clear_exception(context);
}

}  // namespace quillet::webext
