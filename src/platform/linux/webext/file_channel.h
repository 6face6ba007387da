#pragma once
// The web-process half of the fast file path: native calls behind window.__quilletFiles
// (channel_script.h). Each call claims its descriptor from the host with the page's
// one-time token, moves the bytes off the main thread, and settles its promise once.
#include <webkit2/webkit-web-extension.h>

namespace quillet::webext {

// Installs window.__quilletFiles in `context`, the main frame's page world of the page
// with `page_id`. The caller has checked that the frame shows the app origin.
void install_file_channel(JSCContext* context, WebKitWebExtension* extension, guint64 page_id);

}  // namespace quillet::webext
