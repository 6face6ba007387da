#pragma once
// One call from the interface to the host and its single reply, independent of the
// transport that carried it.
#include <string>

namespace quillet::core {

// How a file command's bytes travel: inside the request and reply, or through a file
// descriptor the host hands to the web process under a one-time token (file_handoffs.h).
enum class BytesVia { Message, Descriptor };

struct IpcRequest {
    std::string command;  // "read_file", "config_get", ...
    std::string args_json;  // JSON object of named arguments ("{}" when none)
    // write_file may carry its bytes raw instead of as a JSON array of numbers.
    bool has_raw_body = false;
    std::string raw_body;
    BytesVia bytes_via = BytesVia::Message;
};

enum class ReplyKind { Json, Bytes };

struct IpcReply {
    int status = 200;  // 200 ok; 400 rejected by the bridge; 500 the command failed
    ReplyKind kind = ReplyKind::Json;
    std::string body;  // JSON text (a result, or an error text as a JSON string) or raw bytes

    static IpcReply json(std::string json_text) { return {200, ReplyKind::Json, std::move(json_text)}; }
    static IpcReply bytes(std::string raw) { return {200, ReplyKind::Bytes, std::move(raw)}; }
    static IpcReply failure(int status, const std::string& message);  // body = JSON string
    bool ok() const { return status == 200; }
};

}  // namespace quillet::core
