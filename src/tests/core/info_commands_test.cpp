/*
 * Asks the dispatcher for the startup document, the build text and the telemetry ping, and
 * compares the JSON replies. The inputs come from the fixture: a test sets env.argv, calls
 * restart() and only then sends commands. The ping cases also build dispatchers of their own, to
 * leave the ping function out or make it throw.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/host_fixture.h"
#include "support/scoped_process_state.h"

namespace quillet::testing {
namespace {

class InfoCommands : public HostFixture {};

TEST_F(InfoCommands, StartupFileGivesARelativeMixedCaseNameUnchanged) {
    write_text(temp / "Quarterly Report.Pdf", "%PDF-1.4");
    ScopedCwd cwd(temp.path());
    // The option and the text file come first and must be passed over. The relative name can be
    // found only because the working folder is the temporary one.
    env.argv = {"/usr/bin/quillet-pdf", "--automation", "notes.txt", "Quarterly Report.Pdf"};
    restart();
    // Asking again gives the same answer, so reading the startup file does not use it up.
    for (int ask = 0; ask < 3; ++ask) {
        const auto reply = call("startup_file");
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body, json_string("Quarterly Report.Pdf"));
    }
}

TEST_F(InfoCommands, StartupFileIsNullWithoutAnExistingPdf) {
    write_text(temp / "notes.txt", "");
    // Each argument fails one condition: the first is the program itself, the second exists but is
    // no PDF, and the third has the right ending but does not exist.
    env.argv = {temp / "program.pdf", temp / "notes.txt", temp / "missing.pdf"};
    write_text(temp / "program.pdf", "");  // the program path itself never counts
    restart();
    const auto reply = call("startup_file");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "null");
}

TEST_F(InfoCommands, AppBuildIsVersionCommitAndDate) {
    const auto reply = call("app_build");
    EXPECT_EQ(reply.status, 200);
    // The two escaped bytes are the UTF-8 form of the middle dot.
    EXPECT_EQ(reply.body, json_string("v1.2.8 \xC2\xB7 abc1234 (2026-12-16)"));
}

TEST_F(InfoCommands, SendTelemetryPingStartsThePingAndReturnsNull) {
    for (int i = 1; i <= 2; ++i) {
        const auto reply = call("send_telemetry_ping");
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body, "null");
        EXPECT_EQ(telemetry_starts, i);
    }
}

TEST_F(InfoCommands, SendTelemetryPingNeverFails) {
    core::CommandDispatcher without_ping(env, desktop);
    EXPECT_EQ(without_ping.handle({"send_telemetry_ping", "{}", false, {}}).body, "null");

    // The exception must stop inside handle() and still give the normal reply.
    core::CommandDispatcher failing_ping(env, desktop, [] { throw std::runtime_error("no thread"); });
    const auto reply = failing_ping.handle({"send_telemetry_ping", "{}", false, {}});
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "null");
}

}  // namespace
}  // namespace quillet::testing
