#include "session_token_store.h"

#include <utility>

namespace quillet::core {

SessionTokenStore::SessionTokenStore(std::unique_ptr<SecretVault> vault) : vault_(std::move(vault)) {}

StoredToken SessionTokenStore::get() {
    std::lock_guard lock(mutex_);
    // A token that only memory holds is the newest one: the vault refused it.
    if (in_memory_) return {in_memory_, false};
    if (vault_) {
        if (auto loaded = vault_->load()) return {std::move(*loaded), true};
    }
    return {std::nullopt, false};
}

bool SessionTokenStore::set(const std::string& token) {
    std::lock_guard lock(mutex_);
    if (vault_ && vault_->store(token)) {
        in_memory_.reset();
        return true;
    }
    in_memory_ = token;
    // An older token may still sit in the vault; it must not come back at the next start.
    if (vault_) vault_->erase();
    return false;
}

void SessionTokenStore::clear() {
    std::lock_guard lock(mutex_);
    in_memory_.reset();
    if (vault_) vault_->erase();
}

}  // namespace quillet::core
