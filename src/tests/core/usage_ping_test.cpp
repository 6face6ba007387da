/*
 * Checks the usage ping from its parts up to the request on the wire: the JSON body, the system
 * facts in it, the address it goes to, and then real sends to a local HTTP server that records
 * what arrives. The sending tests share one pattern: start a server, send with a temporary data
 * folder, then wait for the recorded requests. The folder holds the install id, which links one
 * ping to the next. The last tests cover servers that refuse, answer nonsense or stay silent.
 */
#include "usage_ping.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>

#include <nlohmann/json.hpp>

#include "product_info.h"
#include "support/child_process.h"
#include "support/local_http_server.h"
#include "support/temp_dir.h"

namespace quillet::core {
namespace {

using namespace std::chrono_literals;
using testing::LocalHttpServer;
using testing::read_text;
using testing::TempDir;
using Clock = std::chrono::steady_clock;

// A random UUID in lower case: the third group starts with the version, 4, and the fourth with 8,
// 9, a or b, the variant.
const std::regex kUuidV4("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");

// The default end is read anew at each call; a recorded time can be passed instead to measure up
// to an earlier moment. The clock is steady, so changes to the system time don't disturb it.
double seconds_since(Clock::time_point start, Clock::time_point end = Clock::now()) {
    return std::chrono::duration<double>(end - start).count();
}

// The url is set outright, so no settings folder is needed to find the service.
UsagePingTarget target_on(const LocalHttpServer& server) {
    return {server.origin() + product::kTelemetryPath, std::nullopt};
}

// The first line a program prints, without its line end.
std::string first_line_of(const std::vector<std::string>& argv, const TempDir& temp) {
    const std::string out = temp / "program-output";
    // A program that fails or runs longer than five seconds gives an empty string, which callers
    // must check for.
    if (testing::run_program(argv, out, 5s) != 0) return {};
    const std::string text = read_text(out);
    // Without a line end, find() gives npos and the whole text is kept.
    return text.substr(0, text.find('\n'));
}

TEST(UsagePingBody, IsCompactJsonWithSortedKeys) {
    const struct {
        const char* version;
        const char* install_id;
        OsFacts os;
        const char* expected;
    } cases[] = {
        {"1.2.8", "6f1c2a9e-0000-4000-8000-00000000abcd", {"linux", "x86_64", "6.1.0"},
         R"({"app":"pdf","appVersion":"1.2.8","arch":"x86_64","installId":"6f1c2a9e-0000-4000-8000-00000000abcd","os":"linux","osVersion":"6.1.0"})"},
        // What a failed uname leaves.
        {"1.2.8", "word", {"linux", "", ""},
         R"({"app":"pdf","appVersion":"1.2.8","arch":"","installId":"word","os":"linux","osVersion":""})"},
        // Any non-empty text in the id file is the id: it must still make valid JSON.
        {"0.1", "we\"ird\\ id\t\x01", {"linux", "aarch64", "5.15"},
         R"({"app":"pdf","appVersion":"0.1","arch":"aarch64","installId":"we\"ird\\ id\t\u0001","os":"linux","osVersion":"5.15"})"},
        {"1.2.8", "caf\xc3\xa9 \xff", {"linux", "x86_64", "6.1.0"},
         "{\"app\":\"pdf\",\"appVersion\":\"1.2.8\",\"arch\":\"x86_64\",\"installId\":\"caf\xc3\xa9 \xef\xbf\xbd\","
         "\"os\":\"linux\",\"osVersion\":\"6.1.0\"}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(usage_ping_body(c.version, c.install_id, c.os), c.expected) << c.install_id;
    }
}

TEST(LeadingVersionNumber, KeepsTheNumericPrefixOfAKernelRelease) {
    // A dot is kept only when a digit follows, so "6." and "6..1" both give "6". The number of
    // parts isn't limited to three, and text that doesn't start with a digit gives an empty
    // string.
    const struct {
        const char* release;
        const char* expected;
    } cases[] = {
        {"6.1.0-18-amd64", "6.1.0"},
        {"5.15.153.1-microsoft-standard-WSL2", "5.15.153.1"},
        {"6.8.0", "6.8.0"},
        {"6.18.44-fc-v2633", "6.18.44"},
        {"4.19.0+", "4.19.0"},
        {"6.9-rc2", "6.9"},
        {"6.", "6"},
        {"6..1", "6"},
        {"10", "10"},
        {"", ""},
        {"-6.1", ""},
        {"v6.1", ""},
        {".6.1", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(leading_version_number(c.release), c.expected) << c.release;
}

TEST(CurrentOsFacts, AgreesWithWhatTheSystemReports) {
    TempDir temp;
    const OsFacts facts = current_os_facts();
    EXPECT_EQ(facts.os, "linux");
    EXPECT_EQ(facts.arch, first_line_of({"uname", "-m"}, temp));
    const std::string release = first_line_of({"uname", "-r"}, temp);
    ASSERT_FALSE(release.empty());
    // At least one digit is required, because an empty version would pass the next check.
    EXPECT_TRUE(std::regex_match(facts.os_version, std::regex(R"(\d+(\.\d+)*)"))) << facts.os_version;
    // rfind() with position 0 can only match at the very start, so this asks whether release
    // begins with the version.
    EXPECT_EQ(release.rfind(facts.os_version, 0), 0u) << facts.os_version << " is not where " << release << " starts";
}

TEST(UsagePingUrl, IsTheTelemetryPathOnTheEffectiveServiceOrigin) {
    TempDir temp;
    const std::string folder = temp / "config";
    // Plain http is accepted for localhost only because the ping then stays on this machine. An
    // unusable setting or a broken file falls back to the default address without an error.
    const struct {
        const char* settings;  // client.json; nullptr: no file
        const char* expected;
    } cases[] = {
        {nullptr, "http://127.0.0.1:8787/api/public/telemetry/ping"},
        {R"({"apiBaseUrl":"https://pdf.example.org/api"})", "https://pdf.example.org/api/public/telemetry/ping"},
        {R"({"apiBaseUrl":"http://localhost:9000/api"})", "http://localhost:9000/api/public/telemetry/ping"},
        // Plain http to another machine would send the install id in the clear: the default.
        {R"({"apiBaseUrl":"http://pdf.example.org/api"})", "http://127.0.0.1:8787/api/public/telemetry/ping"},
        {R"({"apiBaseUrl":"ftp://pdf.example.org/api"})", "http://127.0.0.1:8787/api/public/telemetry/ping"},
        {"{broken", "http://127.0.0.1:8787/api/public/telemetry/ping"},
    };
    for (const auto& c : cases) {
        // Removes the client.json of the case before, which would otherwise still apply when there
        // should be no file.
        std::filesystem::remove_all(folder);
        if (c.settings) {
            std::filesystem::create_directories(folder);
            testing::write_text(folder + "/client.json", c.settings);
        }
        // The empty first member means no url was set, so the settings folder decides.
        EXPECT_EQ(usage_ping_url({{}, folder}), c.expected) << (c.settings ? c.settings : "no file");
    }
    EXPECT_EQ(usage_ping_url({"http://127.0.0.1:1/x", folder}), "http://127.0.0.1:1/x") << "a set url wins";
}

TEST(SendUsagePing, GoesToTheServiceNamedInTheSettingsFile) {
    TempDir temp;
    LocalHttpServer server(LocalHttpServer::Behaviour::Answer);
    const std::string settings = temp / "config";
    std::filesystem::create_directories(settings);
    testing::write_text(settings + "/client.json", R"({"apiBaseUrl":")" + server.origin() + R"(/api"})");

    // With no url given, the request can reach this server only through client.json.
    send_usage_ping({{}, settings}, temp / "data");

    const auto requests = server.wait_for_requests(1, 5s);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].request_line, "POST /api/public/telemetry/ping HTTP/1.1");
}

TEST(SendUsagePing, PostsTheBodyAsJsonWithNothingElse) {
    TempDir temp;
    LocalHttpServer server(LocalHttpServer::Behaviour::Answer);
    // Neither folder level exists yet, so the ping has to create both before it can store the id.
    const std::string folder = temp / "data/Quillet PDF";

    send_usage_ping(target_on(server), folder);

    const auto requests = server.wait_for_requests(1, 5s);
    ASSERT_EQ(requests.size(), 1u);
    const auto& request = requests[0];
    EXPECT_EQ(request.request_line, "POST /api/public/telemetry/ping HTTP/1.1");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.header("Content-Length"), std::to_string(request.body.size()));
    EXPECT_EQ(request.header("Authorization"), std::nullopt);
    EXPECT_EQ(request.header("Cookie"), std::nullopt);

    const std::string install_id = read_text(folder + "/install-id");
    EXPECT_TRUE(std::regex_match(install_id, kUuidV4)) << install_id;
    // Rebuilding the body from the stored id shows that the file holds exactly the id that was
    // sent, with no line end added.
    EXPECT_EQ(request.body, usage_ping_body(product::kVersion, install_id, current_os_facts()));
    const auto body = nlohmann::json::parse(request.body);
    // Exactly six fields: one added to the ping later fails here, so what is sent can't grow
    // unnoticed.
    EXPECT_EQ(body.size(), 6u);
    EXPECT_EQ(body["app"], "pdf");
    EXPECT_EQ(body["appVersion"], product::kVersion);
    EXPECT_EQ(body["installId"], install_id);
    EXPECT_EQ(body["os"], "linux");
}

TEST(SendUsagePing, InstallIdIsMadeByTheFirstPingAndReusedByTheNext) {
    TempDir temp;
    LocalHttpServer server(LocalHttpServer::Behaviour::Answer);
    const std::string folder = temp / "data/Quillet PDF";

    // Only builds the function; nothing is stored or sent until it is called.
    const auto start_ping = usage_ping_starter(folder, target_on(server));
    EXPECT_FALSE(testing::exists(folder + "/install-id")) << "made only when a ping is sent";

    start_ping();
    // The id is part of the body, so once the request has arrived the id exists and the file can
    // be read.
    ASSERT_EQ(server.wait_for_requests(1, 5s).size(), 1u);
    const std::string install_id = read_text(folder + "/install-id");
    EXPECT_TRUE(std::regex_match(install_id, kUuidV4)) << install_id;

    start_ping();
    // The server counts from its start, so this waits for both pings and returns the first one
    // again.
    const auto requests = server.wait_for_requests(2, 5s);
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) EXPECT_EQ(nlohmann::json::parse(request.body)["installId"], install_id);
    EXPECT_EQ(read_text(folder + "/install-id"), install_id);
}

TEST(SendUsagePing, StillSentWhenTheInstallIdCannotBeStored) {
    TempDir temp;
    // A plain file stands where a parent folder would be needed, so creating the folder fails
    // whatever rights the test runs with.
    testing::write_text(temp / "not-a-folder", "x");
    LocalHttpServer server(LocalHttpServer::Behaviour::Answer);

    send_usage_ping(target_on(server), temp / "not-a-folder/Quillet PDF");
    send_usage_ping(target_on(server), temp / "not-a-folder/Quillet PDF");

    const auto requests = server.wait_for_requests(2, 5s);
    ASSERT_EQ(requests.size(), 2u);
    const std::string first = nlohmann::json::parse(requests[0].body)["installId"];
    const std::string second = nlohmann::json::parse(requests[1].body)["installId"];
    EXPECT_TRUE(std::regex_match(first, kUuidV4)) << first;
    EXPECT_NE(first, second) << "nothing stored, so every ping has a new id";
}

TEST(SendUsagePing, AnyAnswerIsIgnoredAndRedirectsAreNotFollowed) {
    LocalHttpServer elsewhere(LocalHttpServer::Behaviour::Answer);
    // Status 307 keeps the method and the body, so a client that followed it would post the
    // install id to the second server.
    const std::string redirect = "HTTP/1.1 307 Temporary Redirect\r\nLocation: " + elsewhere.origin() +
                                 "/collect\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    const std::string answers[] = {
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 11\r\nConnection: close\r\n\r\n{\"ok\":true}",
        "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 5\r\nConnection: close\r\n\r\noops!",
        redirect,
        "this is not HTTP at all\r\n\r\n",
    };
    for (const auto& answer : answers) {
        TempDir temp;
        LocalHttpServer server(LocalHttpServer::Behaviour::Answer, answer);
        const auto start = Clock::now();
        send_usage_ping(target_on(server), temp.path());
        // Well under the six-second limit: even an answer that isn't HTTP must end the ping, not
        // leave it waiting.
        EXPECT_LT(seconds_since(start), 3.0) << answer;
        EXPECT_EQ(server.wait_for_requests(1, 1s).size(), 1u) << answer;
    }
    EXPECT_TRUE(elsewhere.wait_for_requests(1, 200ms).empty()) << "the ping goes to one address only";
}

TEST(SendUsagePing, RefusedConnectionEndsQuicklyAndQuietly) {
    TempDir temp;
    // Nothing listens on this port, so the connection is refused at once. The two-second bound
    // shows that the ping ends on the refusal and not on its time limit.
    const UsagePingTarget target{"http://127.0.0.1:" + std::to_string(testing::unused_local_port()) +
                                 product::kTelemetryPath,
                                 std::nullopt};
    const auto start = Clock::now();
    send_usage_ping(target, temp.path());
    EXPECT_LT(seconds_since(start), 2.0);
}

TEST(SendUsagePing, GivesUpOnASilentServerAfterSixSecondsWithoutHoldingUpTheCaller) {
    TempDir temp;
    LocalHttpServer server(LocalHttpServer::Behaviour::Silent);

    // In the background, as the command starts it: the caller goes on at once.
    const auto background_start = Clock::now();
    // Returns while the ping is still waiting; 0.25 seconds leaves room only for starting the
    // thread.
    start_usage_ping_thread(target_on(server), temp.path());
    EXPECT_LT(seconds_since(background_start), 0.25);

    // Meanwhile, the same wait in the foreground, to time the limit itself.
    const auto start = Clock::now();
    send_usage_ping(target_on(server), temp.path());
    const double waited = seconds_since(start);
    // The limit is six seconds. The lower bound shows that the ping really waits, the upper one
    // leaves slack for a busy machine.
    EXPECT_GE(waited, 5.5);
    EXPECT_LE(waited, 8.0);

    EXPECT_EQ(server.wait_for_requests(2, 1s).size(), 2u) << "both requests were sent whole";
    // The background thread isn't joined here, so the closed connection is the sign that it gave
    // up. Both hangups are awaited before the server and the folder go away.
    const auto hangups = server.wait_for_hangups(2, 4s);
    ASSERT_EQ(hangups.size(), 2u) << "the background ping never hung up";
    // Measured to the recorded hangup, not to now, because the foreground wait has passed in
    // between. The background ping started first, so the first hangup is taken as its own.
    const double background_waited = seconds_since(background_start, hangups[0]);
    EXPECT_GE(background_waited, 5.5);
    EXPECT_LE(background_waited, 8.0);
}

}  // namespace
}  // namespace quillet::core
