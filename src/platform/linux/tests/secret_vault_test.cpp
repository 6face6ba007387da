// The token store over a real Secret Service (GNOME Keyring in a private D-Bus session, see
// with_private_keyring.sh), and over a session bus where nothing answers.
#include "secret_vault.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quillet::platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// An unset variable matches no value. The null test has to come first, since building a
// std::string from a null pointer is undefined.
bool env_is(const char* name, const char* value) {
    const char* set = std::getenv(name);
    return set != nullptr && std::string(set) == value;
}

// Whether any file under `folder` holds `needle` as plain bytes.
bool any_file_contains(const std::filesystem::path& folder, const std::string& needle) {
    // With the error code overloads, a folder that cannot be opened ends the loop and gives false
    // instead of throwing.
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec); !ec && it != std::filesystem::end(it);
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::ifstream in(it->path(), std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (content.find(needle) != std::string::npos) return true;
    }
    return false;
}

// Skipping in SetUp keeps the test body from running, so its erase and store calls never reach a
// developer's own keyring.
class SecretServiceVault : public ::testing::Test {
protected:
    void SetUp() override {
        if (!env_is("QUILLET_TEST_KEYRING", "1")) {
            GTEST_SKIP() << "needs a private Secret Service: run through with_private_keyring.sh "
                            "(Debian packages dbus and gnome-keyring)";
        }
    }
};

TEST_F(SecretServiceVault, KeepsOneTokenAcrossInstancesAndForgetsItOnErase) {
    const std::string token = "qt_7c1d9e3b5a8f40c2b6e1d7a9f3c5e8b1";
    auto vault = make_secret_service_vault();
    // A token left by an earlier run would spoil the next check, so the vault is emptied first.
    ASSERT_TRUE(vault->erase());
    // The outer optional is set and the inner one is empty: the load worked and found no token. An
    // empty outer optional would be a different result and fail here.
    EXPECT_EQ(vault->load(), std::optional<std::optional<std::string>>(std::optional<std::string>()));

    ASSERT_TRUE(vault->store("an-older-token"));
    // The second store has to replace the first, as the load below expects exactly this token.
    ASSERT_TRUE(vault->store(token));
    // A new vault, as after a restart of the app.
    auto later = make_secret_service_vault();
    EXPECT_EQ(later->load(), std::optional<std::optional<std::string>>(token));

    core::SessionTokenStore store(make_secret_service_vault());
    const core::StoredToken stored = store.get();
    EXPECT_TRUE(stored.persistent);
    EXPECT_EQ(stored.token, token);

    // The search on disk needs the keyring's folder, so it runs only when the variable names one.
    if (const char* home = std::getenv("QUILLET_KEYRING_HOME")) {
        EXPECT_FALSE(any_file_contains(home, token)) << "the keyring keeps the token encrypted";
    }

    store.clear();
    // `later` has already loaded the token once, so this fails if a vault answers from a
    // remembered value.
    EXPECT_EQ(later->load(), std::optional<std::optional<std::string>>(std::optional<std::string>()));
    EXPECT_EQ(store.get().token, std::nullopt);
}

TEST(NoSecretService, TheTokenStaysInMemoryAndNothingWaitsLong) {
    if (!env_is("QUILLET_TEST_NO_SECRET_SERVICE", "1")) {
        GTEST_SKIP() << "runs with a session bus address that leads nowhere (see the CTest entry)";
    }
    const auto start = Clock::now();
    core::SessionTokenStore store(make_secret_service_vault(2s));
    // False means the token was not persisted, yet the next lines still get it back from the same
    // store.
    EXPECT_FALSE(store.set("tok-in-memory"));
    const core::StoredToken stored = store.get();
    EXPECT_FALSE(stored.persistent);
    EXPECT_EQ(stored.token, "tok-in-memory");
    store.clear();
    EXPECT_EQ(store.get().token, std::nullopt);
    // The limit covers all five store calls together. With a 2 s timeout, three calls that each
    // waited it out would take 6 s and fail.
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 5.0);
}

}  // namespace
}  // namespace quillet::platform
