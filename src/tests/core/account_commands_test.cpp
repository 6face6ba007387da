// The account commands through the real dispatcher: the token store with a vault that
// answers, refuses or is missing, the network state, and the loopback's event.
#include "account_commands.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/host_fixture.h"

namespace quillet::testing {
namespace {

using namespace std::chrono_literals;

// A secret store in memory that can be switched off, as when no Secret Service answers.
class FakeVault : public core::SecretVault {
public:
    // The switches and contents of the vault, kept outside it so that a test can still change and
    // inspect them after the vault has moved into the token store.
    struct State {
        bool reachable = true;
        bool refuses_store = false;  // reachable, but will not keep a secret (a locked keyring)
        std::optional<std::string> secret;
        int stores = 0;
    };
    explicit FakeVault(State& state) : state_(state) {}
    // Two kinds of nothing: an empty outer optional means the vault did not answer, an empty inner
    // one that it answered and holds no secret.
    std::optional<std::optional<std::string>> load() override {
        if (!state_.reachable) return std::nullopt;
        return state_.secret;
    }
    // `stores` counts successful stores only, so 0 shows that no token was ever kept.
    bool store(const std::string& token) override {
        if (!state_.reachable || state_.refuses_store) return false;
        ++state_.stores;
        state_.secret = token;
        return true;
    }
    // Works even while refuses_store is set: such a vault can still forget a secret.
    bool erase() override {
        if (!state_.reachable) return false;
        state_.secret.reset();
        return true;
    }

private:
    State& state_;
};

class AccountCommands : public HostFixture {
protected:
    // Builds a new token store over `vault` and registers the commands with it. A null vault
    // stands for a system without one, an empty `network` for a platform that cannot tell. Tests
    // with a table of cases call this again for each case.
    void use(std::unique_ptr<core::SecretVault> vault, std::function<bool()> network = {}) {
        tokens = std::make_unique<core::SessionTokenStore>(std::move(vault));
        core::register_account_commands(*dispatcher, {*tokens, std::move(network), [this](const std::string& name, const std::string& payload) {
                                                          // The loopback reports from its own thread, so
                                                          // `events` is used under the mutex.
                                                          std::lock_guard lock(mutex);
                                                          events.emplace_back(name, payload);
                                                          changed.notify_all();
                                                      }});
    }
    std::string token_get() { return call("session_token_get").body; }
    std::string token_set(const std::string& token) { return call("session_token_set", string_arg("token", token)).body; }

    std::unique_ptr<core::SessionTokenStore> tokens;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<std::string, std::string>> events;
};

// Takes one token through its life: none, set, replaced, cleared. The checks on vault.secret show
// that the token really reached the vault and was not just kept in memory.
TEST_F(AccountCommands, TokenGoesIntoTheVaultWhenItAnswers) {
    FakeVault::State vault;
    use(std::make_unique<FakeVault>(vault));
    // persistent is already true with no token, because the vault did answer.
    EXPECT_EQ(token_get(), R"({"persistent":true,"token":null})");
    EXPECT_EQ(token_set("tok-1"), R"({"persistent":true})");
    EXPECT_EQ(vault.secret, "tok-1");
    EXPECT_EQ(token_get(), R"({"persistent":true,"token":"tok-1"})");
    EXPECT_EQ(token_set("tok-2"), R"({"persistent":true})");
    EXPECT_EQ(token_get(), R"({"persistent":true,"token":"tok-2"})") << "a refresh replaces the token";
    EXPECT_EQ(call("session_token_clear").body, "null");
    EXPECT_EQ(vault.secret, std::nullopt);
    EXPECT_EQ(token_get(), R"({"persistent":true,"token":null})");
}

// Without a working vault, set, get and clear must still do their job for this run, and
// `persistent` tells the interface that the token will not last.
TEST_F(AccountCommands, TokenStaysInMemoryWhenNoVaultTakesIt) {
    const struct {
        const char* name;
        bool with_vault;
    } cases[] = {{"vault unreachable", true}, {"no vault at all", false}};
    for (const auto& c : cases) {
        FakeVault::State vault;
        vault.reachable = false;
        use(c.with_vault ? std::make_unique<FakeVault>(vault) : nullptr);
        EXPECT_EQ(token_get(), R"({"persistent":false,"token":null})") << c.name;
        EXPECT_EQ(token_set("tok-mem"), R"({"persistent":false})") << c.name;
        EXPECT_EQ(token_get(), R"({"persistent":false,"token":"tok-mem"})") << c.name;
        call("session_token_clear");
        EXPECT_EQ(token_get(), R"({"persistent":false,"token":null})") << c.name;
        EXPECT_EQ(vault.stores, 0) << c.name;
    }
}

// The vault holds "old" when it refuses "new". The answer must stay "new" from memory even after
// the vault accepts secrets again.
TEST_F(AccountCommands, ATokenTheVaultRefusedIsNotOverriddenByAnOlderStoredOne) {
    FakeVault::State vault;
    use(std::make_unique<FakeVault>(vault));
    token_set("old");
    vault.refuses_store = true;
    EXPECT_EQ(token_set("new"), R"({"persistent":false})");
    vault.refuses_store = false;
    EXPECT_EQ(token_get(), R"({"persistent":false,"token":"new"})");
    // In this vault only erase() empties the secret, so the store must have called it.
    EXPECT_EQ(vault.secret, std::nullopt) << "the old token must not come back at the next start";
}

// Missing, empty, a number and null are all refused. FakeVault itself would accept an empty
// string, so the refusal has to come from the command.
TEST_F(AccountCommands, SetRefusesAMissingOrEmptyToken) {
    FakeVault::State vault;
    use(std::make_unique<FakeVault>(vault));
    for (const char* args : {"{}", R"({"token":""})", R"({"token":42})", R"({"token":null})"}) {
        const auto reply = call("session_token_set", args);
        EXPECT_EQ(reply.status, 400) << args;
        // The error text names the argument that was wrong.
        EXPECT_NE(reply.body.find("token"), std::string::npos) << args;
    }
    EXPECT_EQ(vault.stores, 0);
}

// Only a clear "no" from the platform gives false. An empty function and one that throws both
// count as online, and the command still answers 200.
TEST_F(AccountCommands, NetworkOnlineFollowsThePlatformAndIsTrueWhenItCannotTell) {
    const struct {
        const char* name;
        std::function<bool()> network;
        const char* expected;
    } cases[] = {
        {"up", [] { return true; }, "true"},
        {"down", [] { return false; }, "false"},
        {"unknown", {}, "true"},
        {"platform throws", []() -> bool { throw std::runtime_error("gone"); }, "true"},
    };
    for (const auto& c : cases) {
        use(nullptr, c.network);
        const auto reply = call("network_online");
        EXPECT_EQ(reply.status, 200) << c.name;
        EXPECT_EQ(reply.body, c.expected) << c.name;
    }
}

TEST_F(AccountCommands, TheLoopbackReportsTheAddressAsAnEventWithJsonText) {
    use(nullptr);
    const auto reply = call("start_auth_loopback");
    ASSERT_EQ(reply.status, 200);
    // The reply body is the bare port number.
    const int port = std::stoi(reply.body);
    ASSERT_GT(port, 0);

    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<unsigned short>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A byte that is not UTF-8 becomes U+FFFD rather than breaking the event.
    const std::string request = "GET /cb HTTP/1.1\r\nHost: 127.0.0.1\r\nFull-Url: http://127.0.0.1/?code=a\"b&state=\xff\r\n\r\n";
    ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));

    std::unique_lock lock(mutex);
    // The predicate also covers an event that came before the wait began. After 3 seconds the size
    // check below fails, so a lost event cannot hang the test.
    changed.wait_for(lock, 3s, [&] { return !events.empty(); });
    ::close(fd);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "browser-auth-callback");
    // The payload is a JSON string with its outer quotes: the quote in a"b arrives as a\"b, and
    // the byte FF as the three bytes EF BF BD.
    EXPECT_EQ(events[0].second, "\"http://127.0.0.1/?code=a\\\"b&state=\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace quillet::testing
