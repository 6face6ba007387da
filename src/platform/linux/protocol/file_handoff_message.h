#pragma once
// The names shared by the host and the web-process extension for handing file
// descriptors to the page. Names only, so the extension can use them without the host's
// libraries.
namespace quillet::platform {

// A file command asks for its bytes through a descriptor with this request header.
inline constexpr const char* kBytesViaHeader = "X-Quillet-Bytes-Via";
inline constexpr const char* kBytesViaDescriptor = "descriptor";

// The extension's user message asking for the descriptor behind a token. Parameters
// "(ss)": the purpose and the token. The reply has the same name and parameters "(s)": ""
// with the descriptor in its fd list, or the error text for the user without one.
inline constexpr const char* kFileHandoffMessage = "quillet.file-handoff";
inline constexpr const char* kHandoffRead = "read";
inline constexpr const char* kHandoffWrite = "write";

}  // namespace quillet::platform
