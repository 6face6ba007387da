// The page-facing half of the file channel runs in JavaScriptCore, the engine of the real
// web view, with the extension's native calls played by JavaScript fakes.
#include "webext/channel_script.h"

#include <gtest/gtest.h>
#include <jsc/jsc.h>

#include <string>

namespace quillet::webext {
namespace {

// Gives each test its own bare JavaScriptCore context with the channel script installed. `calls`
// lists what reached the native side and `settled` how each recorded promise ended; tests drive
// both through run() and compare JSON text. State stays in the context between run() calls, so
// later lines can read variables that earlier ones declared.
class ChannelScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        context_ = jsc_context_new();
        // The fakes record what they were given; each test says how they answer.
        run("var window = globalThis; var calls = []; var settled = [];"
            "var answerRead = (token, allocate, done, fail) => fail('unset');"
            "var answerWrite = (token, copy, done, fail) => fail('unset');"
            "var record = (p) => p.then((v) => settled.push(['resolved', v]), (e) => settled.push(['rejected', e]));");
        // The script is a function expression, called here with the two native functions. These
        // wrappers log the call and then look up answerRead or answerWrite by name, so a test can
        // assign its own answer after installation. Until it does, both fail with 'unset'.
        run("(" + channel_script() + ")("
            "(...args) => { calls.push(['read', ...args]); answerRead(...args); },"
            "(...args) => { calls.push(['write', ...args]); answerWrite(...args); })");
    }
    void TearDown() override { g_object_unref(context_); }

    // The script's completion value as JSON text; fails the test on an exception.
    std::string run(const std::string& script) {
        JSCValue* value = jsc_context_evaluate(context_, script.c_str(), static_cast<gssize>(script.size()));
        if (JSCException* exception = jsc_context_get_exception(context_)) {
            // The exception stays on the context until cleared, and would otherwise be reported
            // again by the next run().
            ADD_FAILURE() << jsc_exception_report(exception);
            jsc_context_clear_exception(context_);
        }
        std::string text = "undefined";
        if (!jsc_value_is_undefined(value)) {
            // Values with no JSON form, such as functions, give a null string here, which is why
            // the text falls back to "undefined". The C string is copied before it is freed, and
            // g_free accepts null.
            gchar* json = jsc_value_to_json(value, 0);
            text = json ? json : "undefined";
            g_free(json);
        }
        g_object_unref(value);
        return text;
    }

    JSCContext* context_ = nullptr;
};

TEST_F(ChannelScriptTest, InstallsAFrozenChannelThePageCannotReplace) {
    EXPECT_EQ(run("Object.keys(window.__quilletFiles).sort()"), R"(["read","write"])");
    // Two separate protections: freezing guards the object's own members, while the descriptor
    // flags below guard the window property that holds it.
    EXPECT_EQ(run("Object.isFrozen(window.__quilletFiles)"), "true");
    EXPECT_EQ(run("const d = Object.getOwnPropertyDescriptor(window, '__quilletFiles'); [d.writable, d.configurable]"),
              "[false,false]");
    // Outside strict mode a refused assignment or delete is ignored without throwing, so the
    // script runs to its end and the identity check decides.
    run("const before = window.__quilletFiles; window.__quilletFiles = {}; delete window.__quilletFiles;"
        "window.__quilletFiles.read = null; var same = window.__quilletFiles === before;");
    EXPECT_EQ(run("same && typeof window.__quilletFiles.read"), "\"function\"");
}

TEST_F(ChannelScriptTest, ReadGivesAFreshSliceOfWhatTheExtensionFilled) {
    // The fake allocates 5 bytes but reports only 3 as filled, as for a file that became shorter.
    // The page must then get [1,2,3] in a buffer of its own, not the 5-byte one.
    run("answerRead = (token, allocate, done) => {"
        "  const filled = allocate(5); new Uint8Array(filled).set([1, 2, 3, 4, 5]);"
        "  globalThis.filled = filled; done(filled, 3); };"
        "record(window.__quilletFiles.read('r-1'));");
    // Only the kind and the token are compared, because the remaining arguments are callbacks and
    // have no useful JSON form.
    EXPECT_EQ(run("calls.map((c) => c.slice(0, 2))"), R"([["read","r-1"]])");
    // Promise reactions run after the script that queued them has ended, so `settled` is looked at
    // in a separate run().
    EXPECT_EQ(run("settled[0][0]"), "\"resolved\"");
    EXPECT_EQ(run("const got = settled[0][1];"
                  "[got instanceof ArrayBuffer, got !== filled, Array.from(new Uint8Array(got))]"),
              "[true,true,[1,2,3]]");
}

TEST_F(ChannelScriptTest, ReadKeepsWorkingWhenThePageReplacesBuiltIns) {
    // The built-ins are replaced after installation, so this passes only if the channel uses
    // references it took beforehand. Calling the page's slice would yield 'hijacked', and using
    // its Promise would throw.
    run("answerRead = (token, allocate, done) => { const b = allocate(2); new Uint8Array(b).set([8, 9]); done(b, 2); };"
        "ArrayBuffer.prototype.slice = () => 'hijacked'; window.ArrayBuffer = function () { return 'fake'; };"
        "window.Promise = function () { throw new Error('fake'); };"
        "record(window.__quilletFiles.read('r-1'));");
    EXPECT_EQ(run("[settled[0][0], Array.from(new Uint8Array(settled[0][1]))]"), R"(["resolved",[8,9]])");
}

TEST_F(ChannelScriptTest, FailuresRejectWithTheExtensionsSentence) {
    run("answerRead = (token, allocate, done, fail) => fail('Could not read the file.');"
        "answerWrite = (token, copy, done, fail) => fail('Could not save the file.');"
        "record(window.__quilletFiles.read('r-1')); record(window.__quilletFiles.write('w-1', new Uint8Array(2)));");
    EXPECT_EQ(run("settled"), R"([["rejected","Could not read the file."],["rejected","Could not save the file."]])");
}

TEST_F(ChannelScriptTest, WriteHandsTheExtensionAPrivateCopyOfExactlyTheViewedBytes) {
    // One 8-byte source is passed as four kinds of view: bytes 2 to 4, the whole buffer, bytes 6
    // and 7, and two 16-bit elements starting at byte 2.
    run("answerWrite = (token, copy, done) => done(copy.length);"
        "var source = new Uint8Array([0, 1, 2, 3, 4, 5, 6, 7]);"
        "var inputs = [source.subarray(2, 5), source.buffer, new DataView(source.buffer, 6, 2),"
        "              new Uint16Array(source.buffer, 2, 2)];"
        "inputs.forEach((input, i) => record(window.__quilletFiles.write('w-' + i, input)));");
    EXPECT_EQ(run("calls.map(([, token, copy]) => [token, copy instanceof Uint8Array, copy.buffer !== source.buffer,"
                  "Array.from(copy)])"),
              R"([["w-0",true,true,[2,3,4]],["w-1",true,true,[0,1,2,3,4,5,6,7]],["w-2",true,true,[6,7]],)"
              R"(["w-3",true,true,[2,3,4,5]]])");
    // The fake answers with the copy's length, so the last result is 4: two 16-bit elements count
    // as four bytes.
    EXPECT_EQ(run("settled"), R"([["resolved",3],["resolved",8],["resolved",2],["resolved",4]])");
}

TEST_F(ChannelScriptTest, BadArgumentsRejectWithoutReachingTheExtension) {
    // A plain array and an object with a length are refused too: looking like an array is not
    // enough. The last two calls have a bad token. Errors must arrive as rejections, because a
    // direct throw would end this script before `record` saw a promise.
    run("for (const bad of ['text', [1, 2], null, undefined, { length: 2 }])"
        "  record(window.__quilletFiles.write('w', bad));"
        "record(window.__quilletFiles.read(7)); record(window.__quilletFiles.write(null, new Uint8Array(1)));");
    EXPECT_EQ(run("calls.length"), "0");
    EXPECT_EQ(run("settled.map(([how, error]) => [how, error instanceof TypeError])"),
              R"([["rejected",true],["rejected",true],["rejected",true],["rejected",true],["rejected",true],)"
              R"(["rejected",true],["rejected",true]])");
}

}  // namespace
}  // namespace quillet::webext
