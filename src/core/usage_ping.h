#pragma once
// The anonymous usage ping: one small JSON object POSTed to the service, on a thread of its
// own, whose outcome nobody waits for. Whether a ping is due is the interface's decision.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillet::core {

// The running system as the ping reports it.
struct OsFacts {
    std::string os;          // "linux"
    std::string arch;        // uname's machine field, "x86_64"; empty when unknown
    std::string os_version;  // leading numeric part of the kernel release; empty when unknown
};

// "6.1.0-18-amd64" -> "6.1.0": the longest leading run of dot-separated numbers, without a
// trailing dot; empty when the release does not start with a digit.
std::string leading_version_number(std::string_view kernel_release);

// Asks the kernel (uname). Never fails: unknown fields stay empty.
OsFacts current_os_facts();

// The request body: compact JSON with the keys app, appVersion, arch, installId, os and
// osVersion in that order. Bytes that are not UTF-8 become U+FFFD instead of failing.
std::string usage_ping_body(std::string_view app_version, std::string_view install_id, const OsFacts& os);

// The whole request, connection to answer, is abandoned after this long.
inline constexpr std::chrono::seconds kUsagePingTimeLimit{6};

// Where the ping goes. Tests point it at a local server.
struct UsagePingTarget {
    // Empty: the telemetry path on the origin of the effective API base URL, read from
    // client.json in `settings_dir` when the ping is sent (the built-in one without it).
    std::string url;
    std::optional<std::string> settings_dir;
};

// The address the ping goes to for `target`.
std::string usage_ping_url(const UsagePingTarget& target);

// Gets (and on the first ping creates) the install id in `install_id_dir`, then POSTs the
// body to the target. Blocks for at most kUsagePingTimeLimit plus the id's file work.
// Ignores the answer and every failure; never throws.
void send_usage_ping(const UsagePingTarget& target, const std::string& install_id_dir);

// send_usage_ping on a new detached thread; returns at once. Never throws: when no thread
// can be started, the ping is simply not sent.
void start_usage_ping_thread(UsagePingTarget target, std::string install_id_dir);

// What the command dispatcher calls for send_telemetry_ping.
std::function<void()> usage_ping_starter(std::string install_id_dir, UsagePingTarget target = {});

}  // namespace quillet::core
