/*
 * Keeps one token in the desktop's secret service through libsecret's blocking calls. Each
 * operation runs on the calling thread inside with_time_limit(), while a short-lived watchdog
 * thread cancels it if the service does not answer in time. A cancelled call comes back as a
 * GError, so a timeout is reported the same way as any other failure.
 */
#include "secret_vault.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace quillet::platform {
namespace {

constexpr const char* kKey = "ql:token";

// The schema is static because callers get a pointer to it. Its one attribute, "key", is what
// lookup, store and clear match on, so all three must pass the same value; the null name ends the
// list.
const SecretSchema* token_schema() {
    static const SecretSchema schema = {
        "com.quillet.pdf.Token",
        SECRET_SCHEMA_NONE,
        {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &schema;
}

// Runs `work` with a cancellable that a watchdog cancels once `limit` has passed.
template <typename Work>
auto with_time_limit(std::chrono::milliseconds limit, Work work) {
    GCancellable* cancellable = g_cancellable_new();
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        // The predicate covers both a spurious wake-up and work that finished before the watchdog
        // began to wait. Only a wait that ends with done still false cancels.
        if (!finished.wait_for(lock, limit, [&] { return done; })) g_cancellable_cancel(cancellable);
    });
    auto result = work(cancellable);
    {
        std::lock_guard lock(mutex);
        // Set under the mutex so that the watchdog cannot miss the change between testing done and
        // going to sleep.
        done = true;
    }
    finished.notify_all();
    // The watchdog uses the locals above by reference, so it must have ended before the
    // cancellable is released and the function returns.
    watchdog.join();
    g_object_unref(cancellable);
    return result;
}

class SecretServiceVault : public core::SecretVault {
public:
    explicit SecretServiceVault(std::chrono::milliseconds limit) : limit_(limit) {}

    // An empty outer optional means the lookup failed or timed out; a filled outer one with an
    // empty inner one means the service answered and has no token stored.
    std::optional<std::optional<std::string>> load() override {
        return with_time_limit(limit_, [](GCancellable* cancellable) -> std::optional<std::optional<std::string>> {
            GError* error = nullptr;
            gchar* secret = secret_password_lookup_sync(token_schema(), cancellable, &error, "key", kKey, nullptr);
            if (error != nullptr) {
                g_error_free(error);
                return std::nullopt;
            }
            if (secret == nullptr) return std::optional<std::string>();
            std::string token(secret);
            secret_password_free(secret);  // wipes the copy libsecret made
            return std::optional<std::string>(std::move(token));
        });
    }

    bool store(const std::string& token) override {
        return with_time_limit(limit_, [&token](GCancellable* cancellable) {
            GError* error = nullptr;
            // kKey serves twice: first as the item's visible label, then as the value of the "key"
            // attribute.
            const gboolean stored = secret_password_store_sync(token_schema(), SECRET_COLLECTION_DEFAULT, kKey,
                                                               token.c_str(), cancellable, &error, "key", kKey, nullptr);
            if (error != nullptr) g_error_free(error);
            return stored == TRUE;
        });
    }

    bool erase() override {
        return with_time_limit(limit_, [](GCancellable* cancellable) {
            GError* error = nullptr;
            // The returned flag is not used: it is also false when nothing matched, and erasing an
            // absent token counts as success. Only an error makes this false.
            secret_password_clear_sync(token_schema(), cancellable, &error, "key", kKey, nullptr);
            if (error != nullptr) {
                g_error_free(error);
                return false;
            }
            return true;
        });
    }

private:
    std::chrono::milliseconds limit_;
};

}  // namespace

std::unique_ptr<core::SecretVault> make_secret_service_vault(std::chrono::milliseconds time_limit) {
    return std::make_unique<SecretServiceVault>(time_limit);
}

}  // namespace quillet::platform
