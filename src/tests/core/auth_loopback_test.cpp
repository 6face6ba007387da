// The sign-in loopback over real sockets: what a browser, a slow client and a page of
// another origin each get.
#include "auth_loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "loopback_page.h"

namespace quillet::core {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The addresses the listener reported, as they arrive on its thread.
class Callbacks {
public:
    // The returned callback points at this object, which must therefore still exist whenever the
    // listener calls it.
    LoopbackCallback sink() {
        return [this](std::string address) {
            std::lock_guard lock(mutex_);
            addresses_.push_back(std::move(address));
            changed_.notify_all();
        };
    }
    // Waits until `count` addresses have come or `limit` has passed, then gives a copy of whatever
    // is there, perhaps fewer. Checks that nothing arrives use it too, and those take the whole
    // limit.
    std::vector<std::string> wait_for(std::size_t count, std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, limit, [&] { return addresses_.size() >= count; });
        return addresses_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> addresses_;
};

// Gives a connected socket that the caller must close, or -1 when nobody accepts at that address.
int connect_to(int port, const char* ip = "127.0.0.1") {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<unsigned short>(port));
    ::inet_pton(AF_INET, ip, &address.sin_addr);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// ASSERT needs a function without a result and leaves only this helper, so the test itself runs on
// after a failed send. MSG_NOSIGNAL turns a closed connection into an error where SIGPIPE would
// end the whole test program.
void send_text(int fd, const std::string& text) { ASSERT_EQ(::send(fd, text.data(), text.size(), MSG_NOSIGNAL), static_cast<ssize_t>(text.size())); }

// Everything the listener writes until it closes the connection (or `limit` passes).
std::string read_until_closed(int fd, std::chrono::milliseconds limit = 3s) {
    std::string out;
    // One deadline for the whole answer, so a listener that sends a byte now and then cannot
    // stretch the wait.
    const auto deadline = Clock::now() + limit;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // poll() takes a negative time as "wait for ever", so an expired deadline must stop here.
        if (left.count() <= 0) break;
        pollfd waiting{fd, POLLIN, 0};
        if (::poll(&waiting, 1, static_cast<int>(left.count())) <= 0) break;
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        // 0 means the listener closed, -1 an error such as a reset. Both end the read with what
        // has come so far, so an empty result says just that no bytes arrived.
        if (got <= 0) break;
        out.append(buffer, static_cast<std::size_t>(got));
    }
    return out;
}

// One whole exchange: connect, send, read the answer. nullopt when the connection was refused.
std::optional<std::string> round_trip(int port, const std::string& request) {
    const int fd = connect_to(port);
    // Refused is kept apart from accepted but unanswered, which gives an empty string.
    if (fd < 0) return std::nullopt;
    send_text(fd, request);
    std::string answer = read_until_closed(fd);
    ::close(fd);
    return answer;
}

// `more_headers` must bring its own line ends, as in "Full-Url: x\r\n"; the final "\r\n" is the
// blank line that closes the head.
std::string get(const std::string& target, const std::string& host, const std::string& more_headers = "") {
    return "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\nUser-Agent: test\r\n" + more_headers + "\r\n";
}

// Tests by connecting, so a listener that is still there sees a client that sends nothing and
// hangs up.
bool refused(int port) {
    const int fd = connect_to(port);
    if (fd >= 0) ::close(fd);
    return fd < 0;
}


// A listener with a short time limit, so tests of slow clients stay fast.
constexpr LoopbackLimits kQuickLimits{300ms, 4048};

// EXPECT and not ASSERT, since this returns a value. On failure the port is -1, which the tests'
// own checks then meet.
int start(Callbacks& callbacks, LoopbackLimits limits = kQuickLimits) {
    auto port = start_auth_loopback(callbacks.sink(), limits);
    EXPECT_TRUE(port.ok());
    return port.ok() ? port.value() : -1;
}

// Ends a listener without an event, so that it does not outlive its test.
void stop(int port) { round_trip(port, get("/exit", "127.0.0.1")); }

// The script calls back to the host name the browser used, but only for the names it knows.
// "localhost" is kept with or without a port; the cut-off "localhos" and the foreign "example.org"
// both become 127.0.0.1. The port in the script is the listener's own, even when the Host header
// has none.
TEST(AuthLoopback, ServesThePageWithTheReportingScriptForTheHostTheBrowserUsed) {
    Callbacks callbacks;
    const int port = start(callbacks);
    ASSERT_GT(port, 1023);
    const struct {
        std::string host_header;
        std::string script_host;
    } cases[] = {
        {"127.0.0.1:" + std::to_string(port), "127.0.0.1"},
        {"localhost:" + std::to_string(port), "localhost"},
        {"localhost", "localhost"},
        {"localhos", "127.0.0.1"},
        {"example.org", "127.0.0.1"},
    };
    for (const auto& c : cases) {
        const auto response = round_trip(port, get("/?code=abc&state=xyz", c.host_header));
        ASSERT_TRUE(response) << c.host_header;
        const std::string body = page_with_script(signed_in_page(), reporting_script(c.script_host, port));
        EXPECT_EQ(*response, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body)
            << c.host_header;
        // The comparison above builds its expected text with the same helpers as the answer, so
        // the script is also checked here as literal text.
        EXPECT_NE(response->find("<head><script>fetch(\"http://" + c.script_host + ":" + std::to_string(port) +
                                 "/cb\",{headers:{\"Full-Url\":window.location.href}})</script>"),
                  std::string::npos)
            << c.host_header;
    }
    // Opening the page with a code in its address is not yet a callback; only the script's request
    // with the Full-Url header is.
    EXPECT_TRUE(callbacks.wait_for(1, 100ms).empty());
    stop(port);
}

// The header decides, not the path: "/cb", "/" and "/anything?x=1" all count when Full-Url is
// there. The address must come through unchanged, with "%C3%A9" still escaped.
TEST(AuthLoopback, TheCallbackHeaderEndsTheListenerWithExactlyOneEvent) {
    for (const std::string path : {"/cb", "/", "/anything?x=1"}) {
        Callbacks callbacks;
        const int port = start(callbacks);
        const std::string address = "http://127.0.0.1:" + std::to_string(port) + "/?code=c0de&state=s%C3%A9";
        const auto response = round_trip(port, get(path, "127.0.0.1", "Full-Url: " + address + "\r\n"));
        ASSERT_TRUE(response);
        EXPECT_EQ(*response, "") << "no answer on the reporting connection";
        EXPECT_EQ(callbacks.wait_for(1, 2s), std::vector<std::string>{address}) << path;
        // The event goes out just before the listening socket closes.
        const auto until = Clock::now() + 2s;
        while (!refused(port) && Clock::now() < until) std::this_thread::sleep_for(10ms);
        EXPECT_TRUE(refused(port)) << "a second callback finds nobody listening";
        // Asks for two events so that it waits the full 100 ms for a second one that must not
        // come.
        EXPECT_EQ(callbacks.wait_for(2, 100ms).size(), 1u);
    }
}

// Ways to stop the listener that must leave the callback uncalled. A query after "/exit" makes no
// difference, the stop signal is four raw bytes and not HTTP, and a Full-Url of blanks alone
// counts as empty.
TEST(AuthLoopback, RequestsThatEndTheListenerWithoutAnEvent) {
    const struct {
        const char* name;
        std::string request;
    } cases[] = {
        {"/exit", get("/exit", "127.0.0.1")},
        {"/exit with a query", get("/exit?now", "127.0.0.1")},
        {"stop signal", std::string("\x01\x03\x03\x07", 4)},
        {"empty callback header", get("/cb", "127.0.0.1", "Full-Url:   \r\n")},
    };
    for (const auto& c : cases) {
        Callbacks callbacks;
        const int port = start(callbacks);
        // Checks only that the connection was accepted; the answer may be anything.
        ASSERT_TRUE(round_trip(port, c.request)) << c.name;
        const auto until = Clock::now() + 2s;
        while (!refused(port) && Clock::now() < until) std::this_thread::sleep_for(10ms);
        EXPECT_TRUE(refused(port)) << c.name;
        EXPECT_TRUE(callbacks.wait_for(1, 50ms).empty()) << c.name;
    }
}

// None of these may stop the listener or raise an event. The header name must match in letter
// case, so "full-url" is just a request for the page. The unfinished head is dropped when its time
// runs out. The 5000 padding characters exceed the 4048 of kQuickLimits, so the Full-Url behind
// them is never used.
TEST(AuthLoopback, RequestsThatLeaveTheListenerServing) {
    const struct {
        const char* name;
        std::string request;
        const char* answer_starts;  // "" : closed without an answer
    } cases[] = {
        {"/cb without the header", get("/cb?code=1&state=2", "127.0.0.1"), "HTTP/1.1 200 OK\r\n"},
        {"header name in other letter case", get("/cb", "127.0.0.1", "full-url: http://x/\r\n"), "HTTP/1.1 200 OK\r\n"},
        {"not HTTP", "hello there\r\n\r\n", ""},
        {"header line without a colon", "GET / HTTP/1.1\r\nHost 127.0.0.1\r\n\r\n", ""},
        {"head never ends", "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n", ""},
        {"head longer than the limit", "GET / HTTP/1.1\r\nX-Pad: " + std::string(5000, 'a') + "\r\nFull-Url: http://x/\r\n\r\n", ""},
    };
    for (const auto& c : cases) {
        Callbacks callbacks;
        const int port = start(callbacks);
        const auto response = round_trip(port, c.request);
        ASSERT_TRUE(response) << c.name;
        // rfind(text, 0) == 0 means "starts with". It holds for every answer when the text is
        // empty, so those cases get the exact check below.
        EXPECT_EQ(response->rfind(c.answer_starts, 0), 0u) << c.name << ": " << response->substr(0, 40);
        if (std::string(c.answer_starts).empty()) {
            EXPECT_EQ(*response, "") << c.name;
        }
        // A new request proves that the listener survived the odd one.
        const auto next = round_trip(port, get("/", "127.0.0.1"));
        ASSERT_TRUE(next) << c.name << ": the listener stopped";
        EXPECT_EQ(next->rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << c.name;
        EXPECT_TRUE(callbacks.wait_for(1, 50ms).empty()) << c.name;
        stop(port);
    }
}

// A page of another origin must not be able to hand the interface an address of its own.
TEST(AuthLoopback, APreflightGrantsNothingAndIsNotACallback) {
    Callbacks callbacks;
    const int port = start(callbacks);
    // The preflight already carries a Full-Url header, which a GET would have reported; with
    // OPTIONS it must not be.
    const auto response = round_trip(port,
                                   "OPTIONS /cb HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                                       "\r\nOrigin: https://evil.example\r\nAccess-Control-Request-Method: GET\r\n"
                                       "Access-Control-Request-Headers: full-url\r\nFull-Url: http://evil/\r\n\r\n");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->rfind("HTTP/1.1 403 Forbidden\r\n", 0), 0u) << *response;
    // Without these headers in the answer a browser does not send the real cross-origin request
    // with its custom header.
    EXPECT_EQ(response->find("Access-Control"), std::string::npos) << *response;
    EXPECT_TRUE(callbacks.wait_for(1, 100ms).empty());
    EXPECT_FALSE(refused(port));
    stop(port);
}

// TCP may deliver a head in any pieces, so the listener has to collect until the blank line. With
// 7 bytes at a time the first piece is "GET /cb" and the second " HTTP/1", so words are cut too.
TEST(AuthLoopback, AHeadSentInPiecesIsReadWhole) {
    Callbacks callbacks;
    // With a five-digit port the request is 105 bytes, so 15 pieces and at least 75 ms of pauses.
    // The 2-second limit leaves room for a busy machine.
    const int port = start(callbacks, {2s, 4048});
    const int fd = connect_to(port);
    ASSERT_GE(fd, 0);
    const std::string address = "http://127.0.0.1:" + std::to_string(port) + "/?code=k&state=s";
    const std::string request = get("/cb", "127.0.0.1", "Full-Url: " + address + "\r\n");
    for (std::size_t at = 0; at < request.size(); at += 7) {
        send_text(fd, request.substr(at, 7));
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(callbacks.wait_for(1, 2s), std::vector<std::string>{address});
    ::close(fd);
}

// One client sends nothing and another never finishes its head; both connect before the real
// callback does. That callback must still get through, and soon.
TEST(AuthLoopback, ASlowOrSilentClientCannotHoldTheListener) {
    Callbacks callbacks;
    const int port = start(callbacks);  // 300 ms to send a head
    const int silent = connect_to(port);
    ASSERT_GE(silent, 0);
    const int partial = connect_to(port);
    ASSERT_GE(partial, 0);
    send_text(partial, "GET /cb HTTP/1.1\r\nFull-Url: http://late/\r\n");  // never finished

    const auto started = Clock::now();
    const std::string address = "http://127.0.0.1:" + std::to_string(port) + "/?code=ok&state=ok";
    const auto response = round_trip(port, get("/cb", "127.0.0.1", "Full-Url: " + address + "\r\n"));
    ASSERT_TRUE(response);
    EXPECT_EQ(callbacks.wait_for(1, 3s), std::vector<std::string>{address});
    // Even one after the other, two limits of 300 ms take 600 ms, which leaves a wide margin below
    // 2 seconds.
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - started).count(), 2.0);
    EXPECT_EQ(read_until_closed(silent, 1s), "") << "the stalled clients were dropped unanswered";
    ::close(silent);
    ::close(partial);
}

// Each listener has its own port and callback, and ending one must leave the other serving.
TEST(AuthLoopback, ListenersAreIndependentAndBoundToLoopbackOnly) {
    Callbacks first_calls;
    Callbacks second_calls;
    const int first = start(first_calls);
    const int second = start(second_calls);
    ASSERT_NE(first, second);

    const int other_address = connect_to(second, "127.0.0.2");
    EXPECT_LT(other_address, 0) << "bound to 127.0.0.1 only, not to every address";
    if (other_address >= 0) ::close(other_address);

    // This callback ends the first listener; the request to the second one then shows that it goes
    // on.
    ASSERT_TRUE(round_trip(first, get("/cb", "127.0.0.1", "Full-Url: http://127.0.0.1/one\r\n")));
    EXPECT_EQ(first_calls.wait_for(1, 2s), std::vector<std::string>{"http://127.0.0.1/one"});
    const auto page = round_trip(second, get("/", "127.0.0.1"));
    ASSERT_TRUE(page) << "the second listener still serves";
    EXPECT_EQ(page->rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
    EXPECT_TRUE(second_calls.wait_for(1, 50ms).empty());
    stop(second);
}

// The script goes right after each "<head>", even a second one. Without a head, a new one is put
// before "<body>", or in front of the text when there is no body either. An empty page is replaced
// by a small page of its own.
TEST(LoopbackPage, ScriptGoesIntoTheHeadWhereverThereIsOne) {
    const std::string s = "<script>x</script>";
    const struct {
        const char* page;
        const char* expected;
    } cases[] = {
        {"<html><head><title>t</title></head><body>b</body></html>",
         "<html><head><script>x</script><title>t</title></head><body>b</body></html>"},
        {"<head></head><head></head>", "<head><script>x</script></head><head><script>x</script></head>"},
        {"<html><body>b</body></html>", "<html><head><script>x</script></head><body>b</body></html>"},
        {"plain", "<head><script>x</script></head>plain"},
        {"", "<html><head><script>x</script></head><body>Please return to the app.</body></html>"},
    };
    for (const auto& c : cases) EXPECT_EQ(page_with_script(c.page, s), c.expected) << c.page;

    // The page must contain "<head>" exactly so, because page_with_script looks for it; the other
    // texts are what the user reads.
    const std::string_view page = signed_in_page();
    for (const char* text : {"<title>Signed in — Quillet</title>", "You're signed in",
                             "Authentication complete. This tab will close itself.",
                             "Authentication complete. You can close this tab and return to the app.", "<head>",
                             "lang=\"en\""}) {
        EXPECT_NE(page.find(text), std::string_view::npos) << text;
    }
}

}  // namespace
}  // namespace quillet::core
