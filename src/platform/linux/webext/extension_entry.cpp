// The web-process extension of Quillet PDF. It gives the interface one thing a page
// cannot have: file bytes moved through a descriptor instead of a scheme response (WebKit
// reads those 8 KiB at a time). It offers nothing by path: the host opens only the files
// the interface named through its normal commands, and hands each descriptor over once,
// against the one-time token that command answered.
#include <webkit2/webkit-web-extension.h>

#include "file_channel.h"
#include "protocol/origin_rules.h"

namespace {

// Only the top document of our own origin gets the channel; frames and other origins
// never see it.
void on_window_object_cleared(WebKitScriptWorld* world, WebKitWebPage* page, WebKitFrame* frame, gpointer extension) {
    if (!webkit_frame_is_main_frame(frame)) return;
    const char* uri = webkit_frame_get_uri(frame);
    if (!uri || !quillet::platform::is_app_uri(uri)) return;
    JSCContext* context = webkit_frame_get_js_context_for_script_world(frame, world);
    quillet::webext::install_file_channel(context, WEBKIT_WEB_EXTENSION(extension), webkit_web_page_get_id(page));
    g_object_unref(context);
}

}  // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize(WebKitWebExtension* extension) {
    g_signal_connect(webkit_script_world_get_default(), "window-object-cleared", G_CALLBACK(on_window_object_cleared),
                     extension);
}
