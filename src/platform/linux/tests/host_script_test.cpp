// The event scripts run in JavaScriptCore, the engine of the real web view.
#include "protocol/host_script.h"

#include <gtest/gtest.h>
#include <jsc/jsc.h>

#include <string>

namespace quillet::platform {
namespace {

// Gives each test a bare JavaScriptCore context without a host object. Tests install one with
// host_bootstrap_script() where they need it, then evaluate the emit script and compare its
// completion value, which tells whether the page took the event.
class HostScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        context_ = jsc_context_new();
        // A bare context has neither a window nor a reportError, so both are supplied here, and
        // reported errors are collected as text.
        run("var window = globalThis; var self = globalThis; var reported = [];"
            "self.reportError = (e) => reported.push(String(e));");
    }
    void TearDown() override { g_object_unref(context_); }

    // The script's completion value as JSON text; fails the test on an exception.
    std::string run(const std::string& script) {
        JSCValue* value = jsc_context_evaluate(context_, script.c_str(), static_cast<gssize>(script.size()));
        if (JSCException* exception = jsc_context_get_exception(context_)) {
            // Clearing keeps this exception from being reported again by the next run().
            ADD_FAILURE() << jsc_exception_report(exception);
            jsc_context_clear_exception(context_);
        }
        std::string text = "undefined";
        if (!jsc_value_is_undefined(value)) {
            gchar* json = jsc_value_to_json(value, 0);
            text = json ? json : "undefined";
            g_free(json);
        }
        g_object_unref(value);
        return text;
    }

    JSCContext* context_ = nullptr;
};

TEST_F(HostScriptTest, BootstrapInstallsTheAgreedObject) {
    run(host_bootstrap_script());
    EXPECT_EQ(run("window.__quilletHost.listeners instanceof Map"), "true");
    EXPECT_EQ(run("typeof window.__quilletHost.emit"), "\"function\"");
}

TEST_F(HostScriptTest, BootstrapKeepsAHostAlreadyThere) {
    run(host_bootstrap_script());
    run("window.__quilletHost.listeners.set('x', new Set())");
    // Running the bootstrap again must not swap the Map, or listeners registered before it would
    // be lost.
    run(host_bootstrap_script());
    EXPECT_EQ(run("window.__quilletHost.listeners.has('x')"), "true");
}

TEST_F(HostScriptTest, EmitDeliversThePayloadToEveryListenerOfThatNameOnly) {
    run(host_bootstrap_script());
    run("var got = [];"
        "window.__quilletHost.listeners.set('open-file', new Set([(p) => got.push(['a', p]), (p) => got.push(['b', p])]));"
        "window.__quilletHost.listeners.set('other', new Set([(p) => got.push(['other', p])]));");
    // The payload is JSON text, including its own quotes and escapes, and listeners receive the
    // decoded value. The listener for 'other' must stay out of `got`.
    EXPECT_EQ(run(emit_event_script("open-file", R"("/home/u/Report \"Q\".PDF")")), "true");
    EXPECT_EQ(run("got"), R"([["a","/home/u/Report \"Q\".PDF"],["b","/home/u/Report \"Q\".PDF"]])");
}

TEST_F(HostScriptTest, EmitOfAnEventNobodyListensToIsStillTaken) {
    run(host_bootstrap_script());
    // True means that the page has a host object, not that somebody listened.
    EXPECT_EQ(run(emit_event_script("close-requested", "null")), "true");
}

TEST_F(HostScriptTest, EmitAnswersFalseWhenThePageHasNoHostObject) {
    // No bootstrap ran here; the script must answer false instead of throwing, which run() would
    // turn into a failure.
    EXPECT_EQ(run(emit_event_script("open-file", R"("/a.pdf")")), "false");
}

TEST_F(HostScriptTest, ListenerErrorIsReportedToThePageNotToTheHost) {
    run(host_bootstrap_script());
    run("window.__quilletHost.listeners.set('drag-drop', new Set([() => { throw new Error('boom'); }]));");
    // A throwing listener does not change the answer: the event still counts as taken.
    EXPECT_EQ(run(emit_event_script("drag-drop", R"({"type":"drop","paths":[],"position":{"x":0,"y":0}})")), "true");
    EXPECT_EQ(run("reported"), R"(["Error: boom"])");
}

TEST_F(HostScriptTest, EventNameIsQuotedNotInterpolated) {
    run(host_bootstrap_script());
    // The name contains a quote and a closing bracket. Pasted unquoted into the script it would
    // end the string early and push 'injected'; properly quoted, it is just an odd key, and its
    // one listener gets the payload 1.
    run("var got = []; window.__quilletHost.listeners.set(\"a'); got.push('injected\", new Set([(p) => got.push(p)]));");
    EXPECT_EQ(run(emit_event_script("a'); got.push('injected", "1")), "true");
    EXPECT_EQ(run("got"), "[1]");
}

TEST(ScriptHashSource, IsACspHashSource) {
    EXPECT_EQ(script_hash_source("abc+/="), "'sha256-abc+/='");
}

}  // namespace
}  // namespace quillet::platform
