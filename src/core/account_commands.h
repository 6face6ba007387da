#pragma once
// The host's part in accounts: the browser sign-in loopback, the session token store and
// the platform's network state.
//   start_auth_loopback  -> port; later the event "browser-auth-callback" with the address
//   session_token_get    -> {"token": string|null, "persistent": bool}
//   session_token_set    {token} -> {"persistent": bool}
//   session_token_clear  -> null
//   network_online       -> bool
#include <functional>
#include <string>

#include "auth_loopback.h"
#include "command_dispatcher.h"
#include "session_token_store.h"

namespace quillet::core {

// Sends a host event to the interface; may be called from any thread.
using HostEventSink = std::function<void(const std::string& name, const std::string& payload_json)>;

struct AccountServices {
    SessionTokenStore& tokens;
    // Whether the platform reports a network; empty: it cannot tell (online).
    std::function<bool()> network_available;
    HostEventSink emit;
    LoopbackLimits loopback_limits{};
};

void register_account_commands(CommandDispatcher& dispatcher, AccountServices services);

}  // namespace quillet::core
