#pragma once
// Turns one POST to the app origin's IPC path into the transport-free request the
// dispatcher understands.
#include <optional>
#include <string>
#include <string_view>

#include "core/ipc_message.h"
#include "core/result.h"

namespace quillet::platform {

// "/__ipc/read_file" gives "read_file"; any other path (or an empty name) gives nullopt.
std::optional<std::string> ipc_command_from_path(std::string_view path);

// The percent-decoded value of `name` in the URI's query ("+" stays "+": encodeURIComponent
// never writes it for a space). nullopt when absent; an error when the encoding is broken.
core::Result<std::optional<std::string>> query_parameter(std::string_view uri, std::string_view name);

// JSON bodies carry the arguments; an application/octet-stream body is the raw payload of
// write_file, whose JSON arguments then travel in the query as `args`.
core::Result<core::IpcRequest> build_ipc_request(const std::string& command, std::string_view uri,
                                                 std::string_view content_type, std::string body);

}  // namespace quillet::platform
