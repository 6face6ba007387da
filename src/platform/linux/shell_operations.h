#pragma once
// The window-shell operations ("shell.*") the interface calls: window buttons, the close
// request, moving the window, zoom, version, file dialogs and the events handshake.
#include <webkit2/webkit2.h>

#include "app_scheme.h"
#include "app_window.h"
#include "event_channel.h"
#include "file_dialogs.h"
#include "protocol/shell_command.h"
#include "window_drag.h"

namespace quillet::platform {

struct ShellParts {
    AppWindow& window;
    WebKitWebView* web_view;
    EventChannel& events;
    WindowDrag& drag;
    FileDialogs& dialogs;
};

class ShellOperations {
public:
    explicit ShellOperations(ShellParts parts) : parts_(parts) {}

    void handle(ShellOp op, const core::IpcRequest& request, PendingReply reply);
    // Raised by the title bar's Close button and by the window manager's close alike.
    void request_close();
    // The window manager's close (Alt+F4, the task bar). The interface is asked, as for
    // request_close, when it listens; a page that never said it listens could hold the
    // close up forever, so then false: close at once.
    bool ask_interface_to_close();

private:
    ShellParts parts_;
};

}  // namespace quillet::platform
