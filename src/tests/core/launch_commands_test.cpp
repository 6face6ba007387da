/*
 * Sends the launch commands through the dispatcher to a FakeDesktop that records each request
 * instead of starting a program. The tests compare the recorded calls as a whole list, so an extra
 * or missing launch fails as well as a wrong target. Since the list grows from call to call, loops
 * that check it case by case clear it first. Failures are checked by status and by the exact
 * sentence in the JSON body.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/host_fixture.h"
#include "support/scoped_process_state.h"

namespace quillet::testing {
namespace {

using Call = FakeDesktop::Call;

class LaunchCommands : public HostFixture {};

TEST_F(LaunchCommands, OpenPathAndOpenFileHandTheDesktopAFileUri) {
    const struct {
        const char* command;
        std::string path;
        std::string uri;
    } cases[] = {
        {"open_path", "/home/ann/My Documents", "file:///home/ann/My%20Documents"},
        {"open_path", "/home/ann/Reports/", "file:///home/ann/Reports/"},
        {"open_file", "/home/ann/a #1?.pdf", "file:///home/ann/a%20%231%3F.pdf"},
        {"open_file", "/home/ann/caf\xC3\xA9 100%.pdf", "file:///home/ann/caf%C3%A9%20100%25.pdf"},
        {"open_file", "/home/ann/./x/../Final.PDF", "file:///home/ann/Final.PDF"},
    };
    for (const auto& c : cases) {
        desktop.calls.clear();
        const auto reply = call(c.command, string_arg("path", c.path));
        EXPECT_EQ(reply.status, 200) << c.path;
        EXPECT_EQ(reply.body, "null");
        EXPECT_EQ(desktop.calls, (std::vector<Call>{{"launch_default", c.uri}})) << c.path;
    }
}

TEST_F(LaunchCommands, RelativePathsAreTakenFromTheWorkingFolder) {
    ScopedCwd cwd(temp.path());
    ASSERT_EQ(call("open_file", string_arg("path", "Report.pdf")).status, 200);
    // The third slash of the URI is the first character of the absolute temporary path.
    EXPECT_EQ(desktop.calls, (std::vector<Call>{{"launch_default", "file://" + temp.path() + "/Report.pdf"}}));
}

TEST_F(LaunchCommands, RevealPassesThePathWhole) {
    // Unlike the open commands, reveal hands over a plain path, so spaces, commas and shell
    // characters must arrive unescaped and in one piece.
    for (const std::string& path : std::vector<std::string>{"/home/ann/My Scans/page 1, final.pdf", "/tmp/a;b|c$(x).pdf"}) {
        desktop.calls.clear();
        const auto reply = call("reveal", string_arg("path", path));
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(desktop.calls, (std::vector<Call>{{"show_in_folder", path}}));
    }
    desktop.calls.clear();
    ScopedCwd cwd(temp.path());
    ASSERT_EQ(call("reveal", string_arg("path", "sub dir/a.pdf")).status, 200);
    // A relative path is still made absolute first, with its space left as it is.
    EXPECT_EQ(desktop.calls, (std::vector<Call>{{"show_in_folder", temp.path() + "/sub dir/a.pdf"}}));
}

TEST_F(LaunchCommands, OpenUrlStartsOnlyWebLinks) {
    const struct {
        const char* url;
        bool started;
    } cases[] = {
        {"https://quilletpdf.com/terms", true},
        {"http://", true},
        {"http://example.com/a b", true},
        {"HTTPS://quilletpdf.com", false},
        {"Http://quilletpdf.com", false},
        {"mailto:help@quilletpdf.com", false},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (const auto& c : cases) {
        desktop.calls.clear();
        const auto reply = call("open_url", string_arg("url", c.url));
        if (c.started) {
            EXPECT_EQ(reply.status, 200) << c.url;
            EXPECT_EQ(desktop.calls, (std::vector<Call>{{"launch_default", c.url}})) << c.url;
        } else {
            EXPECT_EQ(reply.status, 500) << c.url;
            // A refused link has its own text, different from the sentence for a link that could
            // not be started.
            EXPECT_EQ(reply.body, json_string("invalid url")) << c.url;
            EXPECT_TRUE(desktop.calls.empty()) << c.url;
        }
    }
}

TEST_F(LaunchCommands, OpenDefaultAppsSettingsMakesQuilletTheDefault) {
    const auto reply = call("open_default_apps_settings");
    EXPECT_EQ(reply.status, 200);
    // The action needs no target, so it is recorded with an empty one.
    EXPECT_EQ(desktop.calls, (std::vector<Call>{{"make_default_pdf_app", ""}}));
}

TEST_F(LaunchCommands, EachCommandHasItsSentenceWhenNothingCanBeStarted) {
    const struct {
        const char* command;
        std::string args;
        const char* error;
    } cases[] = {
        {"open_path", string_arg("path", "/home/ann"), "Could not open the file location."},
        {"reveal", string_arg("path", "/home/ann/a.pdf"), "Could not reveal the file."},
        {"open_file", string_arg("path", "/home/ann/a.pdf"), "Could not open the file."},
        {"open_url", string_arg("url", "https://quilletpdf.com"), "Could not open the link."},
        {"open_default_apps_settings", "{}", "Could not make Quillet the default PDF app."},
    };
    // The desktop can fail by reporting that it cannot start something or by throwing. Both must
    // end in the same reply, so the exception may not leave the dispatcher.
    for (const auto answer : {FakeDesktop::Answer::CannotStart, FakeDesktop::Answer::Throws}) {
        desktop.answer = answer;
        for (const auto& c : cases) {
            const auto reply = call(c.command, c.args);
            EXPECT_EQ(reply.status, 500) << c.command;
            EXPECT_EQ(reply.body, json_string(c.error)) << c.command;
        }
    }
}

TEST_F(LaunchCommands, UnusablePathsStartNothing) {
    const struct {
        const char* command;
        const char* error;
    } cases[] = {
        {"open_path", "Could not open the file location."},
        {"reveal", "Could not reveal the file."},
        {"open_file", "Could not open the file."},
    };
    for (const auto& c : cases) {
        // The explicit length keeps the NUL inside the string. Passed to a C function, the path
        // would end there and open /tmp/a.pdf, a file other than the one named.
        for (const std::string& path : {std::string(""), std::string("/tmp/a.pdf\0/etc/passwd", 21)}) {
            const auto reply = call(c.command, string_arg("path", path));
            EXPECT_EQ(reply.status, 500) << c.command;
            EXPECT_EQ(reply.body, json_string(c.error)) << c.command;
        }
    }
    // The list is not cleared between cases, so one check at the end covers all six combinations
    // of command and path.
    EXPECT_TRUE(desktop.calls.empty());
}

}  // namespace
}  // namespace quillet::testing
