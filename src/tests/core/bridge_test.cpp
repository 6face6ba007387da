// The dispatcher's own rules, before any command runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "command_args.h"
#include "support/host_fixture.h"

namespace quillet::testing {
namespace {

using core::IpcReply;
using core::ReplyKind;

// Adds no members; it gives these tests their own suite name, and gtest builds a fresh fixture
// object for each of them.
class Bridge : public HostFixture {};

TEST_F(Bridge, KnowsExactlyTheHostCommands) {
    for (const char* name : {"read_file", "write_file", "open_path", "reveal", "open_file", "open_url",
                             "open_default_apps_settings", "config_get", "config_set", "path_exists", "startup_file",
                             "send_telemetry_ping", "app_build"}) {
        EXPECT_TRUE(dispatcher->knows(name)) << name;
    }
    // Lookup is by exact text: neither letter case nor a trailing space is normalised away.
    EXPECT_FALSE(dispatcher->knows("Read_File"));
    EXPECT_FALSE(dispatcher->knows("read_file "));
}

TEST_F(Bridge, UnknownCommandsAreRefusedByName) {
    for (const char* name : {"Read_File", "delete_everything", "", "shell.minimize"}) {
        // The arguments are well-formed JSON, so the name alone causes the refusal.
        const IpcReply reply = call(name, R"({"path":"/etc/passwd"})");
        EXPECT_EQ(reply.status, 400);
        // The name is echoed as it was sent, so the empty name gives "Unknown command: ." with
        // nothing before the full stop.
        EXPECT_EQ(reply.body, json_string(std::string("Unknown command: ") + name + "."));
    }
}

TEST_F(Bridge, ArgumentsMustBeOneJsonObject) {
    // Four values are valid JSON of another type, one object is cut short, and "{} {}" shows that
    // the whole text must be consumed, not just a first object.
    for (const char* args : {"[]", "3", "\"path\"", "null", "{\"path\":", "{} {}", "nonsense"}) {
        const IpcReply reply = call("path_exists", args);
        EXPECT_EQ(reply.status, 400) << args;
        EXPECT_EQ(reply.body, json_string("Arguments for command path_exists must be one JSON object.")) << args;
    }
}

TEST_F(Bridge, NoArgumentsAtAllCountAsAnEmptyObject) {
    // Absent or blank text stands for {}, unlike the literal null, which the test above expects to
    // be refused.
    for (const char* args : {"", "  ", "{}"}) {
        EXPECT_EQ(call("startup_file", args).status, 200) << "'" << args << "'";
    }
}

TEST_F(Bridge, MissingOrIllTypedArgumentsNameCommandAndArgument) {
    // A key in the wrong case, such as Path, counts as missing, and an explicit null counts as ill
    // typed. The two write_file rows each supply one good argument, so the reply has to name the
    // other one.
    const struct {
        const char* command;
        const char* args;
        const char* argument;
    } cases[] = {
        {"read_file", "{}", "path"},
        {"read_file", R"({"path":7})", "path"},
        {"read_file", R"({"Path":"/tmp/a.pdf"})", "path"},
        {"reveal", R"({"path":null})", "path"},
        {"open_path", R"({"path":["/tmp"]})", "path"},
        {"open_file", R"({"path":{"p":"/tmp/a.pdf"}})", "path"},
        {"open_url", R"({"link":"https://quilletpdf.com"})", "url"},
        {"open_url", R"({"url":true})", "url"},
        {"path_exists", R"({"path":1.5})", "path"},
        {"write_file", R"({"data":[1,2,3]})", "path"},
        {"write_file", R"({"path":"/tmp/x.pdf"})", "data"},
    };
    for (const auto& c : cases) {
        const IpcReply reply = call(c.command, c.args);
        EXPECT_EQ(reply.status, 400) << c.command << " " << c.args;
        EXPECT_EQ(reply.body, json_string(std::string("Invalid argument `") + c.argument + "` for command " +
                                          c.command + "."));
    }
    // Several rows name commands that would reach the desktop, so an empty call list shows that
    // arguments are checked before a command acts.
    EXPECT_TRUE(desktop.calls.empty()) << "nothing starts on a refused call";
}

TEST_F(Bridge, EveryJsonReplyIsValidJsonEvenForNonUtf8Names) {
    // The byte 0xFF never occurs in UTF-8, and this reply echoes the name, so the name must be
    // made valid before it goes into the JSON body.
    const IpcReply unknown = call("bad\xFFname");
    EXPECT_EQ(unknown.status, 400);
    EXPECT_TRUE(nlohmann::json::accept(unknown.body)) << unknown.body;
}

TEST_F(Bridge, LaterFeaturesRegisterTheirCommands) {
    EXPECT_FALSE(dispatcher->knows("start_auth_loopback"));
    // The second member is the reply sent when the handler throws, as the next test shows.
    dispatcher->register_command("start_auth_loopback", {[](const core::CommandArgs&) { return IpcReply::json("49152"); },
                                                         IpcReply::failure(500, "Could not start sign-in. Please try again."),
                                                         {}});
    EXPECT_TRUE(dispatcher->knows("start_auth_loopback"));
    EXPECT_EQ(call("start_auth_loopback").body, "49152");
}

TEST_F(Bridge, ACommandThatThrowsStillGetsItsOneReply) {
    // The handler returns nothing, so the registered failure has to become the reply; the
    // exception must not leave the dispatcher.
    dispatcher->register_command("explodes", {[](const core::CommandArgs&) -> IpcReply { throw std::bad_alloc(); },
                                              IpcReply::failure(500, "Could not do it."),
                                              {}});
    const IpcReply reply = call("explodes");
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body, json_string("Could not do it."));

    // The same rule for a built-in command: the exception starts in the fake desktop, and open_url
    // still answers with its own sentence.
    desktop.answer = FakeDesktop::Answer::Throws;
    const IpcReply launch = call("open_url", R"({"url":"https://quilletpdf.com"})");
    EXPECT_EQ(launch.status, 500);
    EXPECT_EQ(launch.body, json_string("Could not open the link."));
}

TEST_F(Bridge, ExtraArgumentsAreIgnored) {
    const IpcReply reply = call("path_exists", R"({"path":"/","unused":[1,2]})");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "true");
}

}  // namespace
}  // namespace quillet::testing
