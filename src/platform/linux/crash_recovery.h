#pragma once
// What happens when the web process showing the interface dies: the interface is loaded
// again, at most twice a minute (protocol/reload_budget.h); beyond that the host shows its
// own page saying so, with a Quit button (protocol/host_pages.h).
#include <webkit2/webkit2.h>

#include "protocol/reload_budget.h"

namespace quillet::platform {

class CrashRecovery {
public:
    explicit CrashRecovery(WebKitWebView* view);
    ~CrashRecovery();
    CrashRecovery(const CrashRecovery&) = delete;
    CrashRecovery& operator=(const CrashRecovery&) = delete;

private:
    static void on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer self);

    WebKitWebView* view_;
    ReloadBudget budget_;
};

}  // namespace quillet::platform
