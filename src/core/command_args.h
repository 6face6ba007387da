#pragma once
// The named arguments of one command call, checked for type by the command that reads them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ipc_message.h"
#include "result.h"

namespace quillet::core {

class CommandArgs {
public:
    // Parses the request's arguments. A bytes argument given as a JSON array is collected
    // straight into bytes while parsing (a large file would otherwise cost a JSON value per
    // byte). Error: the arguments are not one JSON object.
    static Result<CommandArgs> parse(const IpcRequest& request, const std::string& bytes_argument);

    const std::string& command() const { return command_; }
    BytesVia bytes_via() const { return bytes_via_; }
    // Whether the argument is there at all, whatever its type.
    bool has(std::string_view name) const;
    // nullopt when missing or not a JSON string.
    std::optional<std::string> string(std::string_view name) const;
    // A path in the interface's text form (path_text.h), as the file system's bytes. nullopt
    // when missing or not a JSON string; an empty path (which every file operation refuses,
    // see is_usable_path) when the text is not a well-formed path text.
    std::optional<std::string> path(std::string_view name) const;
    // nullopt when missing or not a JSON integer from 0 up.
    std::optional<std::uint64_t> unsigned_integer(std::string_view name) const;
    // The argument's JSON value, whatever its type; nullptr when missing.
    const nlohmann::json* value(std::string_view name) const;
    // The bytes argument; nullptr when it is missing or any element is not an integer 0..255.
    const std::string* bytes() const;
    // The bridge's reply for a missing or ill-typed argument.
    IpcReply invalid(std::string_view name) const;

private:
    CommandArgs() = default;
    std::string command_;
    BytesVia bytes_via_ = BytesVia::Message;
    nlohmann::json object_;
    const std::string* raw_body_ = nullptr;  // the request's own body, when the bytes came raw
    std::optional<std::string> parsed_bytes_;
};

}  // namespace quillet::core
