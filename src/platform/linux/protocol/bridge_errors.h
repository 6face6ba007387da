#pragma once
// The bridge's own refusals, worded like the dispatcher's so that the interface sees one
// style whichever side of the host refused.
#include <string>

#include "core/ipc_message.h"

namespace quillet::platform {

inline std::string unknown_command_text(const std::string& command) { return "Unknown command: " + command + "."; }

inline std::string invalid_argument_text(const std::string& command, const std::string& argument) {
    return "Invalid argument `" + argument + "` for command " + command + ".";
}

inline core::IpcReply bridge_refusal(const std::string& text) { return core::IpcReply::failure(400, text); }

}  // namespace quillet::platform
