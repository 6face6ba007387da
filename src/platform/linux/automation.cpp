/*
 * Lets a WebDriver session drive the existing web view: the constructor permits automation on the
 * context, on_started describes the application to each session, and on_create_web_view hands over
 * the view stored by set_view. The signal handlers hold a plain pointer to this object, so it must
 * live as long as sessions can start.
 */
#include "automation.h"

#include <cstdio>

#include "product_info.h"

namespace quillet::platform {
namespace {

// "1.2.8" -> 1, 2, 8
void version_numbers(const char* version, guint64& major, guint64& minor, guint64& micro) {
    // Parts that do not parse keep their zero: "1.2" gives 1, 2, 0.
    unsigned long long a = 0, b = 0, c = 0;
    std::sscanf(version, "%llu.%llu.%llu", &a, &b, &c);
    major = a;
    minor = b;
    micro = c;
}

}  // namespace

Automation::Automation(WebKitWebContext* context) {
    webkit_web_context_set_automation_allowed(context, TRUE);
    g_signal_connect(context, "automation-started", G_CALLBACK(&Automation::on_started), this);
}

void Automation::on_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, product::kName);
    guint64 major = 0, minor = 0, micro = 0;
    version_numbers(product::kVersion, major, minor, micro);
    webkit_application_info_set_version(info, major, minor, micro);
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(&Automation::on_create_web_view), self);
}

WebKitWebView* Automation::on_create_web_view(WebKitAutomationSession*, gpointer self) {
    return static_cast<Automation*>(self)->view_;
}

}  // namespace quillet::platform
