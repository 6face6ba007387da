#pragma once
// WebDriver support for end-to-end tests (the --automation flag): WebKitWebDriver attaches
// to the app's own view instead of opening a browser window.
#include <webkit2/webkit2.h>

namespace quillet::platform {

class Automation {
public:
    // Allows automation on the context; the view is handed over once it exists.
    explicit Automation(WebKitWebContext* context);
    void set_view(WebKitWebView* view) { view_ = view; }

private:
    static void on_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer self);
    static WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer self);

    WebKitWebView* view_ = nullptr;
};

}  // namespace quillet::platform
