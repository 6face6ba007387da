#pragma once
// The signed-in user's session token, kept by the host. It lives in the desktop's secret
// store when one answers; otherwise in this process's memory for this run only. It is never
// written to a file, logged or put into the settings file.
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace quillet::core {

// A persistent place for one secret (the platform's secret store).
class SecretVault {
public:
    virtual ~SecretVault() = default;
    // nullopt: the store could not be asked. An inner nullopt: it holds no token.
    virtual std::optional<std::optional<std::string>> load() = 0;
    // false: the store could not keep it.
    virtual bool store(const std::string& token) = 0;
    // false: the store could not be asked (a missing token is not a failure).
    virtual bool erase() = 0;
};

struct StoredToken {
    std::optional<std::string> token;
    bool persistent = false;  // whether the token survives a restart of the app
};

class SessionTokenStore {
public:
    // Without a vault every token stays in memory.
    explicit SessionTokenStore(std::unique_ptr<SecretVault> vault = nullptr);

    StoredToken get();
    // Returns whether the token went into the vault (false: kept in memory for this run).
    bool set(const std::string& token);
    void clear();

private:
    std::mutex mutex_;
    std::unique_ptr<SecretVault> vault_;
    // Only while no vault would take the token.
    std::optional<std::string> in_memory_;
};

}  // namespace quillet::core
