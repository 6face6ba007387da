/*
 * Checks the rules that tie the app to its own origin: which addresses belong to it, which callers
 * may use the IPC, and what becomes of each navigation. The caller rule needs every condition to
 * hold at once, and navigation ends in loading, handing over to the browser, or refusal.
 */
#include "protocol/origin_rules.h"

#include <gtest/gtest.h>

namespace quillet::platform {
namespace {

TEST(IsAppUri, OnlyTheAppOriginItself) {
    struct Case {
        const char* uri;
        bool app;
    };
    const Case cases[] = {
        {"quillet://app", true},
        {"quillet://app/", true},
        {"quillet://app/index.html", true},
        {"quillet://app?x", true},
        {"quillet://apple/index.html", false},
        {"quillet://app.evil.example/", false},
        {"quillet://app@evil/", false},
        {"quillet://other/index.html", false},
        {"https://app/", false},
        {"file:///quillet://app/", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_app_uri(c.uri), c.app) << c.uri;
}

// A caller that meets every condition; tests change one field at a time, so a different result can
// only come from that field.
IpcCaller trusted_caller() {
    IpcCaller caller;
    caller.from_app_view = true;
    caller.page_uri = "quillet://app/index.html";
    caller.request_uri = "quillet://app/__ipc/read_file";
    caller.method = "POST";
    caller.origin_header = "quillet://app";
    return caller;
}

TEST(IpcCallerTrusted, OurViewOnOurOriginPostingToOurOrigin) {
    EXPECT_TRUE(ipc_caller_trusted(trusted_caller()));
    IpcCaller without_origin = trusted_caller();
    // A missing Origin header is accepted, whereas one that is present must match: the text "null"
    // is refused below.
    without_origin.origin_header.reset();
    EXPECT_TRUE(ipc_caller_trusted(without_origin));
}

TEST(IpcCallerTrusted, RefusesEveryOtherCaller) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*change)(IpcCaller&);
    };
    const Case cases[] = {
        {"another view", [](IpcCaller& c) { c.from_app_view = false; }},
        {"page elsewhere", [](IpcCaller& c) { c.page_uri = "https://example.com/"; }},
        {"page on a look-alike host", [](IpcCaller& c) { c.page_uri = "quillet://apple/index.html"; }},
        {"page not loaded", [](IpcCaller& c) { c.page_uri = ""; }},
        {"request to another host", [](IpcCaller& c) { c.request_uri = "quillet://evil/__ipc/read_file"; }},
        {"GET", [](IpcCaller& c) { c.method = "GET"; }},
        {"foreign origin", [](IpcCaller& c) { c.origin_header = "https://example.com"; }},
        {"opaque origin", [](IpcCaller& c) { c.origin_header = "null"; }},
    };
    for (const auto& c : cases) {
        IpcCaller caller = trusted_caller();
        c.change(caller);
        EXPECT_FALSE(ipc_caller_trusted(caller)) << c.what;
    }
}

TEST(DecideNavigation, OnlyOurOriginLoadsAndClickedWebLinksGoToTheBrowser) {
    using D = NavigationDecision;
    struct Case {
        const char* uri;
        bool new_window;
        bool gesture;
        D expected;
    };
    // Web links need a user gesture to reach the browser, whether or not they ask for a new
    // window. File and data addresses are refused even with one. A blob address is judged by the
    // origin inside it, schemes are compared with exact case, so "HTTPS:" is refused, and the
    // app's own page may not open in a second window.
    const Case cases[] = {
        {"quillet://app/index.html", false, false, D::Allow},
        {"quillet://app/index.html", false, true, D::Allow},
        {"about:blank", false, false, D::Allow},
        {"blob:quillet://app/1234-5678", false, false, D::Allow},
        {"blob:https://example.com/1234", false, false, D::Refuse},
        {"https://quilletpdf.com/terms", false, true, D::OpenInBrowser},
        {"http://example.com/", false, true, D::OpenInBrowser},
        {"https://quilletpdf.com/terms", false, false, D::Refuse},
        {"file:///etc/passwd", false, true, D::Refuse},
        {"data:text/html,<script>1</script>", false, true, D::Refuse},
        {"quillet://other/index.html", false, true, D::Refuse},
        {"HTTPS://example.com/", false, true, D::Refuse},
        {"https://example.com/", true, true, D::OpenInBrowser},
        {"https://example.com/", true, false, D::Refuse},
        {"quillet://app/index.html", true, true, D::Refuse},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decide_navigation({c.uri, c.new_window, c.gesture}), c.expected)
            << c.uri << " new_window=" << c.new_window << " gesture=" << c.gesture;
    }
}

}  // namespace
}  // namespace quillet::platform
