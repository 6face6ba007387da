/*
 * Produces the JavaScript text that carries host events into the page: one script installs the
 * object, the other is evaluated once per event and calls its emit.
 */
#include "host_script.h"

#include <nlohmann/json.hpp>

namespace quillet::platform {

const std::string& host_bootstrap_script() {
    static const std::string script =
        "if (!window.__quilletHost) {\n"
        "  window.__quilletHost = {\n"
        "    listeners: new Map(),\n"
        "    emit(name, payload) { for (const fn of this.listeners.get(name) ?? []) fn(payload); },\n"
        "  };\n"
        "}\n";
    return script;
}

std::string script_hash_source(const std::string& base64_sha256) { return "'sha256-" + base64_sha256 + "'"; }

std::string emit_event_script(const std::string& name, const std::string& payload_json) {
    // Dumping the name as JSON adds the quotes and escapes, so it stays one string literal, and
    // invalid UTF-8 is replaced instead of throwing. The payload is pasted in as it is and must
    // already be valid JSON.
    const std::string quoted_name =
        nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return "(() => {\n"
           "  const host = window.__quilletHost;\n"
           "  if (!host || typeof host.emit !== 'function') return false;\n"
           "  try { host.emit(" + quoted_name + ", " + payload_json + "); }\n"
           "  catch (error) { if (self.reportError) self.reportError(error); else console.error(error); }\n"
           "  return true;\n"
           "})()";
}

}  // namespace quillet::platform
