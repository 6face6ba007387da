#pragma once
// The host's end of the fast file path: the web-process extension asks for the descriptor
// behind a token that a read_file or write_file call gave the page, and gets it in the
// reply's fd list. Only our view, while it shows our origin, is answered; tokens die with
// the page that received them and are swept when they expire.
#include <webkit2/webkit2.h>

#include "core/file_handoffs.h"

namespace quillet::platform {

class FileHandoffService {
public:
    FileHandoffService(WebKitWebView* view, core::FileHandoffs& handoffs);
    ~FileHandoffService();
    FileHandoffService(const FileHandoffService&) = delete;
    FileHandoffService& operator=(const FileHandoffService&) = delete;

private:
    static gboolean on_user_message(WebKitWebView* view, WebKitUserMessage* message, gpointer self);
    static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    static gboolean on_sweep(gpointer self);
    void answer(WebKitUserMessage* message);

    WebKitWebView* view_;
    core::FileHandoffs& handoffs_;
    guint sweep_source_ = 0;
};

}  // namespace quillet::platform
