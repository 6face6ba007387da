#pragma once
// Forgets the page's earlier document versions when the page goes away (a reload after the
// web process crashed): the page that comes next holds no id of them, so they could only
// take up room until the app ends.
#include <webkit2/webkit2.h>

#include "core/history_files.h"

namespace quillet::platform {

class HistoryReset {
public:
    HistoryReset(WebKitWebView* view, core::HistoryFiles& files);
    ~HistoryReset();
    HistoryReset(const HistoryReset&) = delete;
    HistoryReset& operator=(const HistoryReset&) = delete;

private:
    static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);

    WebKitWebView* view_;
    core::HistoryFiles& files_;
};

}  // namespace quillet::platform
