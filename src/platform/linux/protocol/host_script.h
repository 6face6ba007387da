#pragma once
// The page side of host events: a tiny object installed before any page script, and the
// call the host evaluates to deliver one event to it.
#include <string>

namespace quillet::platform {

// Installs window.__quilletHost = { listeners: Map<name, Set<fn>>, emit(name, payload) }
// unless the page already has one.
const std::string& host_bootstrap_script();

// The script's CSP source expression ('sha256-…'), so a policy can name it.
std::string script_hash_source(const std::string& base64_sha256);

// An expression that delivers one event and evaluates to true, or to false when the page
// has no __quilletHost (it is being replaced): the host then keeps the event for later.
// A listener's exception is reported to the page and does not count as a failure.
std::string emit_event_script(const std::string& name, const std::string& payload_json);

}  // namespace quillet::platform
