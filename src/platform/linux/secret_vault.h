#pragma once
// The session token in the desktop's Secret Service (GNOME Keyring, KWallet, …) through
// libsecret: schema "com.quillet.pdf.Token", one item labelled "ql:token" with the attribute
// key = "ql:token", in the default collection.
#include <chrono>
#include <memory>

#include "core/session_token_store.h"

namespace quillet::platform {

// Each call gives up after `time_limit` (a locked keyring may wait for a prompt nobody
// answers), and then counts as "the store could not be asked".
std::unique_ptr<core::SecretVault> make_secret_service_vault(std::chrono::milliseconds time_limit = std::chrono::seconds(5));

}  // namespace quillet::platform
