/*
 * Turns the web process's strings into typed values by exact, case-sensitive comparison, refusing
 * whatever matches no known name.
 */
#include "handoff_request.h"

#include "file_handoff_message.h"

namespace quillet::platform {

core::Result<core::BytesVia> bytes_via_from_header(std::optional<std::string_view> value) {
    if (!value) return core::BytesVia::Message;
    if (*value == kBytesViaDescriptor) return core::BytesVia::Descriptor;
    return core::Error{std::string("unknown transfer \"") + std::string(*value) + "\""};
}

// The token is copied into the claim, so the claim stays valid after the message behind the views
// is gone.
std::optional<HandoffClaim> handoff_claim(std::string_view purpose, std::string_view token) {
    if (token.empty()) return std::nullopt;
    if (purpose == kHandoffRead) return HandoffClaim{core::HandoffPurpose::Read, std::string(token)};
    if (purpose == kHandoffWrite) return HandoffClaim{core::HandoffPurpose::Write, std::string(token)};
    return std::nullopt;
}

}  // namespace quillet::platform
