/*
 * Checks the steps that turn a web request into an IpcRequest: the command from the path, the
 * arguments from the query or the body, and the choice between a JSON and a raw body. The content
 * type makes that choice: octet-stream bodies stay raw and take their arguments from the query,
 * while a JSON body is the arguments. Missing arguments become "{}", and broken percent-encoding
 * is an error.
 */
#include "protocol/ipc_request_builder.h"

#include <gtest/gtest.h>

namespace quillet::platform {
namespace {

TEST(IpcCommandFromPath, AcceptsOnlyOneNameUnderThePrefix) {
    struct Case {
        const char* path;
        std::optional<std::string> command;
    };
    // The prefix must start the path and exactly one non-empty segment must follow, so
    // "/__ipc/a/b" and "/assets/__ipc/read_file" give no command.
    const Case cases[] = {
        {"/__ipc/read_file", "read_file"},
        {"/__ipc/shell.minimize", "shell.minimize"},
        {"/__ipc/", std::nullopt},
        {"/__ipc", std::nullopt},
        {"/__ipc/a/b", std::nullopt},
        {"/index.html", std::nullopt},
        {"/assets/__ipc/read_file", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ipc_command_from_path(c.path), c.command) << c.path;
}

TEST(QueryParameter, DecodesPercentEncodingAndReportsBrokenEncoding) {
    struct Case {
        const char* uri;
        bool ok;
        std::optional<std::string> value;
    };
    // Three outcomes are kept apart: a decoded value, no such parameter (ok with nullopt), and
    // broken encoding (not ok). A plus sign stays a plus, "args" without "=" is an empty value,
    // "argsx" is a different name, and the part after # is not searched. A percent sign needs two
    // hex digits, so "%", "%4" and "%zz" all fail.
    const Case cases[] = {
        {"quillet://app/__ipc/write_file?args=%7B%22path%22%3A%22%2Ftmp%2Fa%20b.pdf%22%7D", true,
         R"({"path":"/tmp/a b.pdf"})"},
        {"quillet://app/x?other=1&args=%C3%A9", true, "\xC3\xA9"},
        {"quillet://app/x?args=1+2", true, "1+2"},
        {"quillet://app/x?args", true, ""},
        {"quillet://app/x?argsx=1", true, std::nullopt},
        {"quillet://app/x?args=1#args=2", true, "1"},
        {"quillet://app/x", true, std::nullopt},
        {"quillet://app/x?args=%", false, std::nullopt},
        {"quillet://app/x?args=%4", false, std::nullopt},
        {"quillet://app/x?args=%zz", false, std::nullopt},
    };
    for (const auto& c : cases) {
        auto value = query_parameter(c.uri, "args");
        // ASSERT guards the value() call below, which needs a successful result.
        ASSERT_EQ(value.ok(), c.ok) << c.uri;
        if (c.ok) {
            EXPECT_EQ(value.value(), c.value) << c.uri;
        }
    }
}

TEST(BuildIpcRequest, JsonBodyCarriesTheArguments) {
    auto request = build_ipc_request("read_file", "quillet://app/__ipc/read_file", "application/json",
                                     R"({"path":"/a.pdf"})");
    ASSERT_TRUE(request.ok());
    EXPECT_EQ(request.value().command, "read_file");
    EXPECT_EQ(request.value().args_json, R"({"path":"/a.pdf"})");
    EXPECT_FALSE(request.value().has_raw_body);
}

TEST(BuildIpcRequest, EmptyBodyMeansNoArguments) {
    // With an empty body the content type makes no difference, even when it is missing.
    for (const char* type : {"application/json", "text/plain;charset=UTF-8", ""}) {
        auto request = build_ipc_request("config_get", "quillet://app/__ipc/config_get", type, "");
        ASSERT_TRUE(request.ok()) << type;
        EXPECT_EQ(request.value().args_json, "{}") << type;
    }
}

TEST(BuildIpcRequest, OctetStreamBodyIsRawWithArgumentsFromTheQuery) {
    // The explicit length of 11 covers 8 characters, a NUL and two more bytes. Without it the
    // string would end at the NUL, and the test could not show that binary bodies arrive whole.
    const std::string bytes("%PDF-1.7\0\xff\x01", 11);
    // The second spelling shows that letter case and parameters after the semicolon are ignored.
    for (const char* type : {"application/octet-stream", "Application/Octet-Stream; charset=binary"}) {
        auto request = build_ipc_request("write_file", "quillet://app/__ipc/write_file?args=%7B%22path%22%3A%22%2Fx%22%7D",
                                         type, bytes);
        ASSERT_TRUE(request.ok()) << type;
        EXPECT_TRUE(request.value().has_raw_body);
        EXPECT_EQ(request.value().raw_body, bytes);
        EXPECT_EQ(request.value().args_json, R"({"path":"/x"})");
    }
    auto without_args = build_ipc_request("write_file", "quillet://app/__ipc/write_file", "application/octet-stream", "x");
    ASSERT_TRUE(without_args.ok());
    EXPECT_EQ(without_args.value().args_json, "{}");
}

TEST(BuildIpcRequest, BrokenQueryIsRefusedNamingCommandAndArgument) {
    // "%7" lacks its second hex digit. The body is fine, but the request is still refused, and the
    // message names both the argument and the command.
    auto request = build_ipc_request("write_file", "quillet://app/__ipc/write_file?args=%7", "application/octet-stream", "x");
    ASSERT_FALSE(request.ok());
    EXPECT_EQ(request.error().message, "Invalid argument `args` for command write_file.");
}

}  // namespace
}  // namespace quillet::platform
