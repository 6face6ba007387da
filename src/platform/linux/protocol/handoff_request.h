#pragma once
// Reading the web process's side of a descriptor handoff: the header that asks a file
// command for a descriptor, and the extension's claim of one.
#include <optional>
#include <string>
#include <string_view>

#include "core/file_handoffs.h"
#include "core/ipc_message.h"
#include "core/result.h"

namespace quillet::platform {

// No header: the bytes travel in the messages. "descriptor": through a descriptor.
// Anything else is an error (the caller refuses the request).
core::Result<core::BytesVia> bytes_via_from_header(std::optional<std::string_view> value);

struct HandoffClaim {
    core::HandoffPurpose purpose;
    std::string token;
};

// The claim carried by a kFileHandoffMessage ("read" or "write", and the token); nullopt
// for anything else. Only the purpose is checked here: the token is the registry's.
std::optional<HandoffClaim> handoff_claim(std::string_view purpose, std::string_view token);

}  // namespace quillet::platform
